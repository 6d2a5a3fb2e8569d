#pragma once

#include "engine/scene/Component.h"

namespace Infrastructure {
class InputHandler;
class PlayerService;
class ResourcesService;
} // namespace Infrastructure

namespace Snake {
class SnakeLevel;
}

namespace UI {

class MultiplyMiniGame;

/// The mini-game before the boss: lifting the finger stops the pointer, and the snake grows by its value. A player
/// who does nothing gets the first slot. It plays once each time that its object is activated.
class UIFinishMiniGame final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Construct(Infrastructure::PlayerService& playerService, Infrastructure::ResourcesService& resourcesService);
    /// Comes before the object is activated.
    void Initialize(Engine::Action onCompleteCallback);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Finish();
    Snake::SnakeLevel& PlayerLevel() const;

    Engine::Ref<MultiplyMiniGame> _miniGame;
    Engine::Ref<Infrastructure::InputHandler> _inputHandler;
    Engine::Ref<Infrastructure::PlayerService> _playerService;
    Engine::Ref<Infrastructure::ResourcesService> _resourcesService;
    Engine::Action _onCompleteCallback;
};

} // namespace UI
