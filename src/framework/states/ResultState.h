#pragma once

#include "engine/core/Event.h"
#include "framework/states/IState.h"

namespace Infrastructure {

class AdsService;

/// Announces how the run ended, after an interstitial when one is due.
class ResultState final : public IParametricState<bool>, public Engine::Object {
public:
    static inline Engine::Event<> OnPlayerWin;
    static inline Engine::Event<> OnPlayerLost;

    explicit ResultState(AdsService& adsService) : _adsService(adsService) {}

    void Enter(bool isWon) override { TryToShowInterstitial(isWon); }

private:
    void TryToShowInterstitial(bool isWon);
    static void HandleEndGame(bool isWon);

    AdsService& _adsService;
};

} // namespace Infrastructure
