/*
 * Takes the nodes over from the player's controller and sends them through two stages: the
 * approach to the finish path's start, then the run along it. The arguments are kept for the
 * second stage, which is built only when the first reports that the head has arrived. Completion
 * stops the updates and is then passed on to the owner.
 */
#include "snake/finish/SnakePlayerFinishController.h"

#include "framework/configs/FinishConfig.h"
#include "levels/finish/path/FinishPath.h"
#include "snake/config/SnakeConfig.h"
#include "snake/finish/FinishSnakeModel.h"
#include "snake/model/SnakeModel.h"
#include "snake/player/SnakePlayerController.h"

namespace Snake {

// The base reads the arguments before they are moved; the length is then computed from the stored
// copy. A count of 40 nodes at a distance of 0.25 gives a length of 10.
SnakePlayerFinishController::SnakePlayerFinishController(ControllerArguments arguments)
    : SnakePathController(arguments.SnakeTransform, arguments.BasePlayerController.View(),
                          {.Nodes = arguments.BasePlayerController.Model().Nodes(),
                           .TargetPoint = arguments.FinishPath.StartPoint(),
                           .SnakeConfig = arguments.SnakeConfig,
                           .ForwardSpeedMultiplier = arguments.FinishConfig.ForwardSpeedMultiplier,
                           .MovementConfig = arguments.MovementConfig}),
      _arguments(std::move(arguments)),
      _originalLength(_arguments.SnakeConfig.NodesDistance *
                      static_cast<float>(_arguments.BasePlayerController.Model().NodesCount())) {}

void SnakePlayerFinishController::OnPrepareCompeted_Handler() {
    StartModel(Engine::Make<FinishSnakeModel>(FinishSnakeModel::ModelArguments{
        .Nodes = Model()->Nodes(),
        .OriginalLength = _originalLength,
        .FinishPath = _arguments.FinishPath,
        .SnakeConfig = _arguments.SnakeConfig,
        .MovementConfig = _arguments.MovementConfig,
        .FinishConfig = _arguments.FinishConfig,
        .CamerasController = _arguments.CamerasController,
        .CompleteCallback = [this](bool hasChest) { OnFinishMoveCompleted_Handler(hasChest); },
        .FinishMultiplierCallback = _arguments.FinishMultiplierCallback,
        .OnLastPlatformCallback = _arguments.OnLastPlatformCallback,
    }));
}

void SnakePlayerFinishController::OnFinishMoveCompleted_Handler(bool hasChest) {
    // Stopping comes first, since the model would report completion again in the next step.
    Stop();
    if (_arguments.CompleteCallback) {
        _arguments.CompleteCallback(hasChest);
    }
}

} // namespace Snake
