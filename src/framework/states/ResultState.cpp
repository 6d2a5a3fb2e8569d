/*
 * Raises the win or loss event, at once if no interstitial can be shown and otherwise from the
 * interstitial's callback.
 */
#include "framework/states/ResultState.h"

#include "sdk/ads/AdsService.h"

namespace Infrastructure {

namespace {

constexpr char WonPlacement[] = "complete_panel";
constexpr char LostPlacement[] = "restart_game";

} // namespace

void ResultState::TryToShowInterstitial(bool isWon) {
    if (!_adsService.IsCanShowInterstitial()) {
        HandleEndGame(isWon);
        return;
    }
    // The outcome is captured by value, since the callback may run after this method has returned.
    _adsService.ShowInterstitial(isWon ? WonPlacement : LostPlacement, WarningPanelType::TimerPanel,
                                 Engine::Guard(this, [isWon] { HandleEndGame(isWon); }), true);
}

void ResultState::HandleEndGame(bool isWon) {
    (isWon ? OnPlayerWin : OnPlayerLost).Raise();
}

} // namespace Infrastructure
