#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParentConstraint;
class ParticleSystem;
} // namespace Engine

namespace LevelElements {

class IVfx {
public:
    /// Releases the effect once its time is up: into the pool, or for good.
    virtual void Dispose() = 0;
    /// Plays the effect, then disposes it.
    virtual void Play() = 0;
    virtual bool ShouldUsePool() const = 0;

protected:
    ~IVfx() = default;
};

/// A particle effect that is spawned by key and plays once. An inactive pooled one is free to be used again.
class Vfx final : public Engine::Component, public IVfx {
public:
    void Describe(Engine::Fields& fields) override;

    void Dispose() override;
    void Play() override;
    bool ShouldUsePool() const override { return _shouldUsePool; }

    /// Makes an effect that has a ParentConstraint follow `parent` until it is released.
    Vfx& SetParentConstraint(Engine::GameObject& parent);
    Vfx& SetSize(float multiplier, bool shouldMultiplyInsteadReplace);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float _secondsToDestroy = 1.0f;
    bool _shouldUsePool = false;
    /// For effects that whoever spawns them leaves to themselves.
    bool _playOnEnable = false;

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::ParentConstraint> _constraint;
    Engine::Vector3 _startSize = Engine::Vector3::One;
};

} // namespace LevelElements
