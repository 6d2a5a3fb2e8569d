#pragma once

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

namespace Testing {

/// A component that writes down what the engine calls on it, as "Object.Call", and runs a test's code there.
class Probe final : public Engine::Component, public Engine::ContactListener {
public:
    enum class Mood { Calm, Wild };

    struct Journal {
        /// The calls so far, separated by spaces; they are then forgotten.
        std::string Take() { return std::exchange(text, {}); }

        std::string text;
        std::map<std::string, Engine::Action> hooks;
    };

    /// Registers the class and returns the journal of the running game.
    static Journal& Install();

    void Describe(Engine::Fields& fields) override;

    int number = 0;
    Mood mood = Mood::Calm;
    Engine::Ref<Probe> partner;
    Engine::Bindings onPoke;

private:
    void Note(const std::string& call);

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnTriggerEnter(Engine::Collider& other) override { Note("Enter" + other.Host().Name()); }
    void OnTriggerExit(Engine::Collider& other) override { Note("Exit" + other.Host().Name()); }
};

} // namespace Testing
