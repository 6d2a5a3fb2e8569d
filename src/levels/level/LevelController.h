#pragma once

#include "levels/level/LevelControllerBase.h"

namespace LevelElements {

class LevelFinishControllerBase;

/// The root of a runner level, through which the rest of the game talks to it.
class LevelController final : public LevelControllerBase {
public:
    void Describe(Engine::Fields& fields) override;

    LevelFinishControllerBase& FinishController() const { return *_finishController; }
    /// Where the finish begins.
    Engine::GameObject& FinishTrigger() const;
    /// What the finish multiplies the level's reward by.
    int Multiplier() const;

    /// Wins the level wherever the snake is.
    void TriggerLevelFinished() { OnPlayerWon.Raise(); }
    /// For authoring: lays out the row of a pillars finish afresh. Does nothing to another finish.
    void GenerateFinish() const;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    bool TryDrown(Engine::GameObject& object) override;

    /// Unless the content names it, the first finish below this object.
    Engine::Ref<LevelFinishControllerBase> _finishController;
};

} // namespace LevelElements
