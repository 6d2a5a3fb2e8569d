#pragma once

#include "engine/scene/Component.h"

namespace Snake {

class ISnakeController;
class SnakeControllerCore;
class SnakeLevel;

/// The scene component of a snake that belongs to the player, in either mode. It drives the current controller and
/// reports for it. When the snake dies the component destroys itself; the snake's object stays in the scene.
class PlayerSnakeBase : public Engine::Component {
public:
    Engine::Event<> OnPlayerDied;
    Engine::Event<int> OnLevelChanged;

    /// The one level that every controller of this snake shares, also during a finish.
    SnakeLevel& Level() const;

protected:
    /// Makes `controller` current, listens to its death and level, and initialises it.
    void StartController(std::shared_ptr<ISnakeController> controller);
    /// Stops listening to the current controller, makes `controller` current and initialises it. The earlier one lives
    /// on undisposed, as it owns the body.
    void HandOver(std::shared_ptr<ISnakeController> controller);
    void ListenToLevel();
    void StopListening();
    /// Null before the first.
    ISnakeController* CurrentController() const { return _controllers.empty() ? nullptr : _controllers.back().get(); }

    /// Each puts on what the player has selected, and returns false when that is nothing or no such item.
    static bool WearSelectedHat(SnakeControllerCore& controller);
    static bool WearSelectedSkin(SnakeControllerCore& controller);

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnSnakeDied_Handler();
    void OnSnakeLevelChanged_Handler(int level) { OnLevelChanged.Raise(level); }

    std::vector<std::shared_ptr<ISnakeController>> _controllers;
};

} // namespace Snake
