#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class Collider;
class Text;
} // namespace Engine

namespace Infrastructure {
class CollisionHandler;
}

namespace Crusher {

/// What a collapsed building leaves behind. It opens once, when the player's snake touches it.
class CrusherRewardChest final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `reward` is in crusher coins.
    void Initialize(int reward);
    bool IsOpened() const { return _isOpened; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShown();
    void OnContact_Handler(Engine::Collider& other);
    Engine::Routine Coroutine_Shrink();

    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    Engine::Ref<Engine::Text> _gemsAmount;
    Engine::Ref<Engine::GameObject> _tutorialArrow;
    /// The bubble that shows the reward.
    Engine::Ref<Engine::GameObject> _blob;
    Engine::Ref<Engine::Animator> _animator;
    /// Seconds from opening to shrinking, and of the shrinking.
    float _delayScale = 1.0f;
    float _scaleTime = 0.3f;

    /// In the first arena the chest is part of the tutorial.
    bool _shouldShowArrow = false;
    bool _isOpened = false;
    int _reward = 0;
    Engine::Tween _showTween;
};

} // namespace Crusher
