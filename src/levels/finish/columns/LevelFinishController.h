#pragma once

#include "levels/finish/LevelFinishControllerBase.h"

namespace Infrastructure {
class AdBalloonWaypoint;
}

namespace LevelElements {

class CustomizableFinishCylinder;
class FinishCamerasController;
class FinishChestController;
class FinishCompleteFXController;
class FinishPath;

/// The finish on which the snake climbs from column to column for as long as it can bridge the gaps. Each column
/// raises the reward's multiplier, and behind the last one stands a chest.
class LevelFinishController final : public LevelFinishControllerBase {
public:
    void Describe(Engine::Fields& fields) override;

    void StartFinishMechanics(Snake::SnakePlayer& snakePlayer) override;
    /// The waypoint of the column on which the snake will end up. Valid once it has entered.
    Infrastructure::AdBalloonWaypoint& GetFinishPathElement() const;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void FinishLineEnter_Handler(Engine::Collider& other);
    void OnFinishMultiplierChanged(int multiplier);
    void OnPlayerInLastPlatformCallback();
    void OnFinishCompleted(bool hasChest);
    void OfferChestReward();
    Engine::Routine Coroutine_EndAtChest();
    Engine::Routine ActivateLastParticles(float delay, bool shouldRaiseFinishEvent);

    float _lastParticlasDelay = 0.0f;
    Engine::Ref<FinishPath> _finishPath;
    Engine::Ref<FinishCamerasController> _camerasController;
    Engine::Ref<FinishChestController> _chestController;
    std::vector<Engine::Ref<CustomizableFinishCylinder>> _finishCylinders;
    std::vector<Engine::Ref<Infrastructure::AdBalloonWaypoint>> _balloonWaypoints;
    Engine::Ref<FinishCompleteFXController> _completeFX;
    std::vector<Engine::Ref<Engine::GameObject>> _fxPoints;
    Engine::Ref<Engine::GameObject> _finishLineFX;
    Engine::Ref<Infrastructure::CollisionHandler> _finishLineFXTrigger;
    std::vector<Engine::Ref<Engine::GameObject>> _multilpiersFX;
    int _maxMultiplier = 5;

    float _snakeLength = 0.0f;
};

} // namespace LevelElements
