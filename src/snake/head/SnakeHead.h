/*
 * Declares the head component and the relay through which its animation clips reach it. The head
 * keeps an aim, as a rotation and a direction, and approaches it every frame; the remaining
 * members start animations or hand out the attachment points bound through Describe.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class MeshRenderer;
} // namespace Engine

namespace Snake {

/// Relays the events of the head's animation clips.
class SnakeHeadAnimationEvents final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    // Called by name from the clip through the action registered in Describe.
    void BiteCompleted() { OnBiteCompleted.Raise(); }

    Engine::Event<> OnBiteCompleted;
};

/// The head model: it turns toward where the body is going, plays its animations, and anchors hats and effects.
class SnakeHead : public Engine::Component {
public:
    static constexpr float LOOK_HARD_LERP_MULTIPLIER = 2.0f;
    /// The material slot of HeadRenderers that a skin replaces.
    static constexpr int SkinSlot = 1;

    void Describe(Engine::Fields& fields) override;

    // Needs the animator and the event relay to be bound already, as it uses both.
    void Initialize(float minLookLerpSpeed, float maxLookLerpSpeed, float lookLerpThreshold);
    // Both arguments should describe the same aim: the rotation is what the head turns to, while
    // the direction only sets how fast.
    void SetLookTarget(Engine::Quaternion rotation, Engine::Vector3 direction);
    Engine::Quaternion TargetLookRotation() const { return _targetLookRotation; }
    /// Turns twice as fast.
    bool IsHardLookDirection() const { return _isHardLookDirection; }
    void SetHardLookDirection(bool isHard) { _isHardLookDirection = isHard; }

    void StartFail();
    void OpenMouth();
    void CloseMouth();

    // These accessors dereference their fields without a test, so the fields must be bound.
    Engine::GameObject& HeadMountPoint() const { return *_headMountPoint; }
    Engine::MeshRenderer& HeadRenderers() const;
    Engine::GameObject& ForwardEffectRoot() const { return *_forwardEffectRoot; }
    Engine::GameObject& UpwardEffectRoot() const { return *_upwardEffectRoot; }
    Engine::GameObject& UpwardRightEffectRoot() const { return *_upwardRightEffectRoot; }
    Engine::GameObject& BulletSpawnRoot() const { return *_bulletSpawnRoot; }

protected:
    // Runs once per Update; an override replaces the whole turning step.
    virtual void UpdateLookDirection();

private:
    void Update() override { UpdateLookDirection(); }
    void OnBiteCompleted_Handler();

    Engine::Ref<Engine::GameObject> _headMountPoint;
    Engine::Ref<Engine::MeshRenderer> _headRenderers;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<SnakeHeadAnimationEvents> _animationsEvents;
    Engine::Ref<Engine::GameObject> _forwardEffectRoot;
    Engine::Ref<Engine::GameObject> _upwardEffectRoot;
    Engine::Ref<Engine::GameObject> _upwardRightEffectRoot;
    Engine::Ref<Engine::GameObject> _bulletSpawnRoot;

    // The animator's speed as Initialize found it, restored after a bite.
    float _defaultAnimationSpeed = 1.0f;
    Engine::Quaternion _targetLookRotation;
    // Where the head faced after its last turn, compared with the new direction to choose the
    // speed.
    Engine::Vector3 _previousDirection;
    Engine::Vector3 _newDirection;
    float _minLookLerpSpeed = 0.0f;
    float _maxLookLerpSpeed = 0.0f;
    // The alignment, as a dot product, at which the maximum speed applies; the minimum applies at
    // 1.
    float _lookLerpThreshold = 0.0f;
    bool _isHardLookDirection = false;
};

} // namespace Snake
