#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays the states of its `controller` on the objects below it. Enabling it starts over from the first state, with
/// no trigger set. A name that the controller does not use is ignored.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    const std::string& CurrentState() const;

    /// Advances every animator. Called by the runtime.
    static void StepAll();

private:
    /// One animated property of one object, with its value as authored and as last shown.
    struct Channel {
        Ref<GameObject> target;
        Vector3 rest;
        Quaternion restRotation;
        Vector3 fadingFrom;
        Vector3 current;
    };

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    void TakeTransition();
    void Enter(int state, float fadeSeconds);
    void RaiseEvents(float from, float to);
    void Pose();

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1.0f;
    bool _useUnscaledTime = false;

    std::vector<Channel> _channels;
    std::vector<bool> _parameters;
    int _state = 0;
    float _time = 0.0f;
    float _fade = 1.0f;
    float _fadeSeconds = 0.0f;
};

} // namespace Engine
