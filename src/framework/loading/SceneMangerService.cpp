#include "framework/loading/SceneMangerService.h"

#include "engine/scene/Scenes.h"
#include "framework/helpers/Constants.h"

namespace Infrastructure {

std::string SceneMangerService::GetSceneNameByType(GameType type) {
    switch (type) {
    case GameType::Zanthor:
        return Constants::Scenes::GAME;
    case GameType::Malvero:
        return Constants::Scenes::CRUSHER;
    }
    throw std::out_of_range("type");
}

void SceneMangerService::LoadScene(GameType type) {
    OnSceneChanged.Raise(type);
    Engine::Scenes::LoadAsync(GetSceneNameByType(type));
}

} // namespace Infrastructure
