/*
 * Takes over from the approach to the boss once the head is in place: swaps in the model that
 * winds and squeezes, hides the level plane and announces the change. When that model completes,
 * it reports the boss's defeat and stops.
 */
#include "snake/boss/SnakeBossFinishController.h"

#include "levels/finish/path/FinishPath.h"
#include "snake/boss/BossFinishSnakeModel.h"
#include "snake/level/SnakeLevel.h"
#include "snake/pillars/SnakeFinishWithPillarsController.h"

namespace Snake {

// The base class is initialized before _arguments, so it reads the arguments before they are moved
// from.
SnakeBossFinishController::SnakeBossFinishController(ControllerArguments arguments)
    : SnakePathController(arguments.SnakeTransform, arguments.PlayerControllerBase.View(),
                          {arguments.NodeCache, arguments.FinishPath.StartPoint(), arguments.SnakeConfig,
                           arguments.FinishConfig.ForwardSpeedMultiplier, arguments.MovementConfig}),
      _arguments(std::move(arguments)) {}

void SnakeBossFinishController::OnPrepareCompeted_Handler() {
    // OnShrinkageStarted is left out and stays empty, which the model checks for.
    StartModel(Engine::Make<BossFinishSnakeModel>(BossFinishSnakeModel::ModelArguments{
        _arguments.NodeCache, _arguments.FinishPath, _arguments.SnakeConfig, _arguments.MovementConfig,
        _arguments.FinishConfig, _arguments.CamerasController, [this] { OnBossDefeated_Handler(); }}));
    _arguments.PlayerControllerBase.Level().SetLevelPlaneActive(false);
    // Raised last, so listeners already find the new model in place.
    OnPreparationComplete.Raise();
}

void SnakeBossFinishController::OnBossDefeated_Handler() {
    _arguments.OnBossDefeatedCallback(true);
    Stop();
}

} // namespace Snake
