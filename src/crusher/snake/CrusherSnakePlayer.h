#pragma once

#include "crusher/snake/CrusherSnakePlayerController.h"
#include "snake/player/PlayerSnakeBase.h"

namespace Crusher {
class CrusherPlusCurrencyLabel;
}

namespace Snake {

class CrusherSnakeSatellite;

/// The player's snake in the arena.
class CrusherSnakePlayer final : public PlayerSnakeBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Subscribe first: this already reports the starting level.
    void Init();
    /// After Init.
    CrusherSnakePlayerController& SnakeController() const;

    /// The living ones, in the order in which they joined.
    const std::vector<Engine::Ref<CrusherSnakeSatellite>>& Satellites() const { return _satellites; }
    void AddSatellite(CrusherSnakeSatellite& satellite);

    void SpawnMoneyLabel(int amount) const;
    void SpawnBonesLabel(int amount) const;

    /// Their local positions are the formation places of the first satellites.
    std::vector<Engine::Ref<Engine::GameObject>> SatellitePoints;

private:
    Engine::Ref<Crusher::CrusherPlusCurrencyLabel> _crusherCoinsLabel;
    Engine::Ref<Crusher::CrusherPlusCurrencyLabel> _crusherBonesLabel;

    std::vector<Engine::Ref<CrusherSnakeSatellite>> _satellites;
};

} // namespace Snake
