#include "framework/loading/StyleServiceBase.h"

#include "framework/configs/GameConfig.h"
#include "framework/configs/StyleConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/loading/ResourcesService.h"

namespace Infrastructure {

void StyleServiceBase::Init() {
    _currentStyleHandle =
        Engine::Assets::LoadAsync<Configs::StyleConfig>(Collection().GetStyleConfig(CurrentStyleID()));
}

void StyleServiceBase::Dispose() {
    _currentStyleHandle.Release();
}

const Configs::StyleConfig& StyleServiceBase::Style() const {
    if (!IsReady()) {
        throw std::logic_error("Style operation handler is not valid");
    }
    return *_currentStyleHandle.Result();
}

const Configs::StylesCollection& StyleServiceBase::Collection() const {
    return _resourcesService.GameConfig().StyleConfig;
}

int StyleServiceBase::CurrentStyleID() const {
    const int saved = TinyPlayerData::CurrentStyleID();
    return saved < std::ssize(Collection().Styles) ? saved : 0;
}

} // namespace Infrastructure
