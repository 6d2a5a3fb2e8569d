#pragma once

#include "levels/finish/money/MoneyParticles.h"

namespace Crusher {

/// A shower of coins that also tells the coin counter how many are on their way, so that its icon pulses meanwhile.
class CrusherMoneyParticles final : public LevelElements::MoneyParticles {
public:
    void Describe(Engine::Fields& fields) override;
    void Activate(Engine::GameObject& targetTransform) override;

private:
    void OnParticleComplete(Engine::GameObject& particle) override;
    Engine::Routine Coroutine_AnnounceCoins();

    /// Seconds from the launch until the counter is told.
    float _moneyLinkDelay = 1.0f;
};

} // namespace Crusher
