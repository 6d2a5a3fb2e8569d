#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class CameraBrain;
class Prefab;
} // namespace Engine

namespace Infrastructure {

class AddressableCoroutineService;
class ICoroutineRunnerService;

/// The roots of a scene, published for services and components. The getters throw before any scene's Init.
class GameSceneReferences final : public Engine::Component {
public:
    /// The parent of the level and of the effects.
    static Engine::GameObject& GameRoot();
    /// The parent of every panel, popup and message.
    static Engine::GameObject& UiRoot();
    static Engine::CameraBrain& CameraBrain();
    static Infrastructure::AddressableCoroutineService& AddressableCoroutineService();
    static Engine::GameObject& LoadingCanvas();

    void Describe(Engine::Fields& fields) override;

    /// Publishes this scene's roots. The first scene also makes the event system and the shared runner, which last.
    void Init();
    /// After Init.
    ICoroutineRunnerService& CoroutineRunner() const;

private:
    Engine::Ref<Engine::GameObject> _gameRoot;
    Engine::Ref<Engine::GameObject> _uiRoot;
    Engine::Ref<Engine::CameraBrain> _cameraBrain;
    Engine::Ref<Infrastructure::AddressableCoroutineService> _addressableCoroutineService;
    Engine::Ref<Engine::GameObject> _loadingCanvas;
    std::shared_ptr<Engine::Prefab> _coroutineRunnerPrefab;
    std::shared_ptr<Engine::Prefab> _eventSystemPrefab;
};

} // namespace Infrastructure
