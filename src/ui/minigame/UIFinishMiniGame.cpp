/*
 * Runs the multiplier game at the finish and applies the result to the snake's level. Construct
 * and Initialize must precede enabling, since OnEnable reads the configuration and starts the
 * game. A round ends when the finger lifts or, after a delay, when the pointer stands on the first
 * slot's value; both routes meet in Finish.
 */
#include "ui/minigame/UIFinishMiniGame.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/configs/GameConfig.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/input/InputHandler.h"
#include "framework/loading/ResourcesService.h"
#include "snake/level/SnakeLevel.h"
#include "snake/player/SnakePlayer.h"
#include "ui/minigame/MultiplyMiniGame.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void UIFinishMiniGame::Describe(Fields& fields) {
    fields("miniGame", _miniGame)("inputHandler", _inputHandler);
}

void UIFinishMiniGame::Construct(PlayerService& playerService, ResourcesService& resourcesService) {
    _playerService = playerService;
    _resourcesService = resourcesService;
}

void UIFinishMiniGame::Initialize(Action onCompleteCallback) {
    _onCompleteCallback = std::move(onCompleteCallback);
    _miniGame->Construct(_resourcesService->GameConfig().MiniGamesConfig.SecondFinishSettings);
}

void UIFinishMiniGame::OnEnable() {
    _inputHandler->OnUp.Add(this, [this](const PointerEvent&) { Finish(); });
    _miniGame->StartGame(PlayerLevel().CurrentSnakeLevel());

    const float delay = _resourcesService->GameConfig().SecondFinishConfig.MiniGameDisposeDelay;
    const auto giveUp = [this] { _miniGame->StartDisposeWhenBadResultReached(Guard(this, [this] { Finish(); })); };
    Tweens::DelayedCall(this, delay, giveUp).SetUnscaled();
}

void UIFinishMiniGame::OnDisable() {
    _inputHandler->OnUp.Remove(this);
    // Cancels the pending delay, which would otherwise arm the give-up callback on a stopped game.
    Tweens::Kill(this);
    _miniGame->StopGame();
}

void UIFinishMiniGame::Finish() {
    Host().SetActive(false);
    // StopGame leaves the multiplier as it was, so it can still be read after the object is
    // switched off.
    PlayerLevel().ChangeSnakeLevel(true, _miniGame->CurrentMultiplierValue(), false);
    // Emptying the member first means one Initialize gives at most one completion call.
    if (const Action onComplete = std::exchange(_onCompleteCallback, nullptr)) {
        onComplete();
    }
}

Snake::SnakeLevel& UIFinishMiniGame::PlayerLevel() const {
    return _playerService->Player()->Level();
}

} // namespace UI
