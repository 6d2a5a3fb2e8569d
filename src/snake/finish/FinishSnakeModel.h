#pragma once

#include "engine/core/Event.h"
#include "snake/finish/PathSnakeModel.h"

namespace Configs {
struct FinishConfig;
struct MovementConfig;
struct SnakeConfig;
} // namespace Configs

namespace LevelElements {
class FinishCamerasController;
}

namespace Snake {

/// Climbs the columns as far as the snake's length allows: to the chest, or to a gap too wide, and back from there.
class FinishSnakeModel final : public PathSnakeModel {
public:
    struct ModelArguments {
        SnakeNodes& Nodes;
        float OriginalLength;
        LevelElements::FinishPath& FinishPath;
        const Configs::SnakeConfig& SnakeConfig;
        const Configs::MovementConfig& MovementConfig;
        const Configs::FinishConfig& FinishConfig;
        LevelElements::FinishCamerasController& CamerasController;
        /// Told whether the chest was reached. Any of the three may be empty.
        std::function<void(bool)> CompleteCallback;
        std::function<void(int)> FinishMultiplierCallback;
        Engine::Action OnLastPlatformCallback;
    };

    explicit FinishSnakeModel(ModelArguments arguments);

    void Initialize() override;
    void Simulate(float deltaTime) override;

private:
    /// How far the snake can stretch from a column that its tail holds on to.
    float Reach() const;
    float CurrentSpeed() const;
    bool IsComplete() const;
    void TurnBack();
    void CheckPathElement();
    void ReportMultiplier(int multiplier) const;

    ModelArguments _arguments;
    float _maxPathDistance = 0.0f;
    float _currentDistance = 0.0f;
    float _backwardMoveDistance = 0.0f;
    float _baseSpeed = 0.0f;
    int _currentPathElementIndex = 0;
    bool _isForwardMove = true;
    bool _isMoveToEnd = false;
};

} // namespace Snake
