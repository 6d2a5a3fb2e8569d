/*
 * Keeps the coin counter's tally of flying coins in step with the shower: the whole count is added
 * once, after a delay, and each completed coin takes one off.
 */
#include "crusher/economy/CrusherMoneyParticles.h"

#include "engine/assets/Fields.h"
#include "ui/counters/UICoinDataView.h"

using namespace Engine;

namespace Crusher {

void CrusherMoneyParticles::Describe(Fields& fields) {
    MoneyParticles::Describe(fields);
    fields("moneyLinkDelay", _moneyLinkDelay);
}

void CrusherMoneyParticles::Activate(GameObject& targetTransform) {
    StartCoroutine(Coroutine_AnnounceCoins());
    MoneyParticles::Activate(targetTransform);
}

void CrusherMoneyParticles::OnParticleComplete(GameObject& particle) {
    // Undoes one coin's share of the announced total, so it must run once per coin.
    UI::UICoinDataView::Instance->AddFlyCount(-1);
    MoneyParticles::OnParticleComplete(particle);
}

Routine CrusherMoneyParticles::Coroutine_AnnounceCoins() {
    co_await WaitSeconds(_moneyLinkDelay);
    UI::UICoinDataView::Instance->AddFlyCount(CoinCount());
}

} // namespace Crusher
