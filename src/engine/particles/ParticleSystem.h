#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Emits and draws particles, as set up in content (see docs/formats.md). Its object's scale scales the whole effect.
/// Particles only affect the picture, so they draw on a random stream of their own. Disabling it removes them.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    /// Moves all particles on by a frame. Called by the runtime.
    static void StepAll();

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    /// These three also act on the systems below this one. Play starts the emission over; it does nothing on an
    /// inactive object. Stop ends the emission and lets the particles live out; Clear removes them.
    void Play();
    void Stop();
    void Clear();
    /// Adds particles at once, playing or not.
    void Emit(int count);

    /// Emitting, or with particles left.
    bool IsPlaying() const;
    int ParticleCount() const;

private:
    struct State;

    void OnEnable() override;
    void OnDisable() override;

    void StartEmission();
    void RunEmission(float seconds);
    void MoveParticles(float seconds);
    void Spawn(Vector3 worldOffset);

    std::unique_ptr<State> _state;
};

} // namespace Engine
