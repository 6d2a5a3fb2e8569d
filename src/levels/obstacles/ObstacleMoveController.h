#pragma once

#include "levels/obstacles/AnimationControllerBase.h"

namespace LevelElements {

/// Slides its target to and fro between two local positions.
class ObstacleMoveController final : public AnimationControllerBase {
public:
    void Describe(Engine::Fields& fields) override;

    const std::vector<Engine::Vector3>& Points() const { return _pointsToMove; }

private:
    void OnLoaded() override;
    void BuildRound(Engine::Sequence round, Engine::GameObject& target) const override;
    /// `leg` is 0 on the way out and 1 on the way back.
    Engine::Tween Move(Engine::GameObject& target, std::size_t leg) const;

    std::vector<Engine::Vector3> _pointsToMove = std::vector<Engine::Vector3>(2);
    bool _shouldUseCustomEase = false;
    std::vector<Engine::Curve> _customEases;
    std::vector<Engine::Ease> _eases;
    bool _shouldUseDifferentEasesForTween = false;
    float _moveDuration = 0.0f;
    float _startDelay = 0.0f;
    float _endDelay = 0.0f;
};

} // namespace LevelElements
