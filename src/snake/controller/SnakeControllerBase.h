#pragma once

#include "snake/controller/SnakeControllerCore.h"

namespace Snake {

class EatEnemySnakeHandler;
class SnakeEnemy;

enum class FoodType { None, Blob, Snake };

/// A snake on the runner's road: it eats food and other snakes, passes gates and is pushed by obstacles.
/// A derived controller sets `_inputHandler` and decides which contacts count.
class SnakeControllerBase : public SnakeControllerCore {
public:
    ~SnakeControllerBase() override;

    void Update() override;
    void SubscribeToEvents() override;
    void SetInputActive(bool isActive) override { _inputHandler->SetActive(isActive); }

    Engine::Event<FoodType> OnFoodEaten;

protected:
    SnakeControllerBase(const Configs::MovementConfig& movementConfig, const Configs::SnakeConfig& snakeConfig,
                        Engine::GameObject& snake);

    void HandleTrigger(Engine::Collider& other);
    void HandleEat(Engine::Collider& other);

    std::unique_ptr<ISnakeInputHandler> _inputHandler;

private:
    void OnDetectObstacle_Handler(Engine::Vector3 direction, Engine::Vector3 closestPoint) override;
    void OnSnakeEnemy_Handler(SnakeEnemy& enemy, int bittenPartIndex);
    void PlayEatEffects();

    std::unique_ptr<EatEnemySnakeHandler> _eatEnemySnakeHandler;
};

} // namespace Snake
