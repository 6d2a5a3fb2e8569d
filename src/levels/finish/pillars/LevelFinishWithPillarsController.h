#pragma once

#include "engine/scene/Prefab.h"
#include "framework/configs/SecondFinishConfig.h"
#include "levels/finish/LevelFinishControllerBase.h"

#include <vector>

namespace Snake {
class SnakeFinishWithPillarsController;
}

namespace LevelElements {

class FinishCamerasController;
class FinishWithPillarsGenerator;
class HighScoreMarkController;
class PillarController;

/// The finish in which the snake shoots its way through rows of pillars. A pillar that stops it ends the level with an
/// offer of upgrades; past them all come the mini-game and the boss. Either way the level is won.
class LevelFinishWithPillarsController final : public LevelFinishControllerBase {
public:
    void Describe(Engine::Fields& fields) override;

    void StartFinishMechanics(Snake::SnakePlayer& snakePlayer) override;
    /// For authoring: lays the row of pieces out afresh.
    void Generate();

private:
    using Self = LevelFinishWithPillarsController;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FinishEnter_Handler(Engine::Collider& other) override;

    /// Calls `handler` at the player's first contact with `trigger`.
    void ListenOnce(Infrastructure::CollisionHandler& trigger, void (Self::*handler)(Snake::SnakePlayer&));
    void StartFinishCameraEnter_Handler(Snake::SnakePlayer& player);
    void FinishLineEnter_Handler(Snake::SnakePlayer& player);
    void BossAngryEnter_Handler(Snake::SnakePlayer& player);
    void BossEnter_Handler(Snake::SnakePlayer& player);

    void OnPillarDestroyed_Handler();
    void OnLastPillarDestroyed_Handler();
    void OnObstacleCollided_Handler();
    void OnMiniGameCompleted_Handler();
    void OnFinishMechanicCompleted_Handler(bool isFullyCompleted);

    const std::vector<Engine::Ref<PillarController>>& LastSegmentPillars() const;
    /// Null unless the snake is among the pillars.
    Snake::SnakeFinishWithPillarsController* PillarsController() const;
    /// The first segment that is not broken; but at least the second, and at most the last.
    int GetLastUnbrokenBrokenPillarIndex() const;
    void SetHighScoreMark(int index);
    void OverrideCameraSettings(Configs::SecondFinishStateType state) const;
    void StartBossFinish();
    void ShowUpgradeOffer();
    void EndFinishCallback();

    Engine::Ref<FinishWithPillarsGenerator> _generator;
    Engine::PrefabPtr _highScoreMarkPrefab;
    Engine::Ref<Infrastructure::CollisionHandler> _startFinishCameraTrigger;
    Engine::Ref<FinishCamerasController> _camerasController;
    Engine::Ref<Infrastructure::CollisionHandler> _finishLineFxTrigger;
    Engine::Ref<Engine::GameObject> _finishLineFxRoot;

    Engine::Ref<HighScoreMarkController> _highScoreMarkController;
    /// Owns the subscriptions to the triggers and the pillars while the finish is enabled.
    std::unique_ptr<Engine::Object> _subscriptions;
    /// Owns the second ones to the last segment's pillars, which its first destroyed pillar ends.
    std::unique_ptr<Engine::Object> _lastSegmentSubscriptions;
};

} // namespace LevelElements
