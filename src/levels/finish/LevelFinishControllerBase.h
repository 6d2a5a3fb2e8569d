#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace Snake {
class SnakePlayer;
}

namespace LevelElements {

class ILevelFinishController {
public:
    /// Takes the snake over from the player.
    virtual void StartFinishMechanics(Snake::SnakePlayer& snakePlayer) = 0;

protected:
    ~ILevelFinishController() = default;
};

/// The end of a runner level. It lets the player's snake in once, and says when its sequence is over.
class LevelFinishControllerBase : public Engine::Component, public ILevelFinishController {
public:
    Engine::Event<> OnPlayerFinished;
    Engine::Event<> OnFinishLineEnter;

    void Describe(Engine::Fields& fields) override;

    Engine::GameObject& FinishPoint() const;
    int FinishMultiplier() const { return _finishMultiplier; }

    /// Keeps the snake out from now on, for it has lost.
    void Close() { _isClosed = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Lets a running player's snake in: tops up its body, starts the mechanics and raises OnFinishLineEnter.
    virtual void FinishEnter_Handler(Engine::Collider& other);

    void SetFinishMultiplier(int multiplier) { _finishMultiplier = multiplier; }
    void RaiseOnPlayerFinishedEvent() const { OnPlayerFinished.Raise(); }
    void RaiseOnFinishLineEnterEvent() const { OnFinishLineEnter.Raise(); }

    /// Sets `player` to the snake whose own collider this is, or to null.
    static bool IsPlayer(const Engine::Collider& collider, Snake::SnakePlayer*& player);
    /// Gives a running snake that was sliced, or is still growing, the length that its level stands for.
    static void AddRequiredNodes(Snake::SnakePlayer& snakePlayer);

    /// The snake that has entered; null until then.
    Engine::Ref<Snake::SnakePlayer> _player;

private:
    Engine::Ref<Infrastructure::CollisionHandler> _finishHandler;
    int _finishMultiplier = 1;
    bool _isClosed = false;
};

} // namespace LevelElements
