#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace LevelElements {

/// Marks the segment that stopped the player last time. It rises out of the road and bobs there.
class HighScoreMarkController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Sinks, and rises again as far down the road as `position`.
    void MoveToAnotherSegment(Engine::Vector3 position);

private:
    void OnCreate() override { _spawnPosition = Host().Position(); }
    void OnEnable() override { Show(); }

    Engine::Tween Slide(float fromY, float toY) const;
    void Show();
    void Idle();

    Engine::Ref<Engine::GameObject> _rootToAnimate;
    float _idleDuration = 1.0f;
    float _idleOffsetY = 1.0f;
    Engine::Ease _idleEase = Engine::Ease::InOutSine;
    float _showOffset = 0.0f;
    float _showDuration = 0.0f;
    Engine::Ease _showEase = Engine::Ease::OutQuad;

    Engine::Vector3 _spawnPosition;
    Engine::Tween _startAnimation;
};

} // namespace LevelElements
