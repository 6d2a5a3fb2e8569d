#pragma once

#include "crusher/level/PlayerTrigger.h"

namespace Engine {
class Image;
}

namespace Crusher {

/// Opens the upgrades popup once the snake has stayed on it for a moment, and closes it when the snake leaves.
class CrusherUpgradesPoint final : public PlayerTrigger {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnPlayerEnter(Snake::CrusherSnakePlayer& player) override;
    void OnPlayerExit() override;
    Engine::Routine Coroutine_Fill();

    Engine::Ref<Engine::Image> _progress;
    float _fillTime = 1.0f;

    Engine::RoutineHandle _fillRoutine;
};

} // namespace Crusher
