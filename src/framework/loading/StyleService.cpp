#include "framework/loading/StyleService.h"

#include "framework/configs/StyleConfig.h"
#include "framework/configs/StylesCollection.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/routines/AddressableCoroutineService.h"
#include "framework/startup/GameSceneReferences.h"

namespace Infrastructure {

using namespace Engine;
using Configs::StyleConfig;

void StyleService::Init() {
    const int longestCountdown = std::max(Collection().LevelsToNextStyle, TinyPlayerData::LevelsOfFirstStyle);
    if (TinyPlayerData::LevelLeftToNextStyle() > longestCountdown) {
        TinyPlayerData::SetLevelLeftToNextStyle(Collection().LevelsToNextStyle);
    }
    UpdateState();
    StyleServiceBase::Init();
}

void StyleService::Dispose() {
    StyleServiceBase::Dispose();
    _nextStyleHandle.Release();
}

void StyleService::UpdateState() {
    if (TinyPlayerData::LevelLeftToNextStyle() == 0) {
        SwitchToNextStyle();
    }
    if (TinyPlayerData::LevelLeftToNextStyle() == 1 && !_nextStyleHandle.Succeeded() && !_isNextInLoading) {
        PreloadNextStyle();
    }
}

int StyleService::NextStyleID() const {
    const int next = CurrentStyleID() + 1;
    return next < std::ssize(Collection().Styles) ? next : 0;
}

void StyleService::SwitchToNextStyle() {
    TinyPlayerData::SetLevelLeftToNextStyle(Collection().LevelsToNextStyle);
    TinyPlayerData::SetCurrentStyleID(NextStyleID());
    if (_nextStyleHandle.Succeeded()) {
        _currentStyleHandle = std::exchange(_nextStyleHandle, {});
    }
}

void StyleService::PreloadNextStyle() {
    _isNextInLoading = true;
    const auto onLoaded = [this](const AssetLoad<StyleConfig>& load) {
        _nextStyleHandle = load;
        _isNextInLoading = false;
    };
    GameSceneReferences::AddressableCoroutineService().GetLoadingTask().StartLoading<StyleConfig>(
        Collection().GetStyleConfig(NextStyleID()), Guard(this, onLoaded));
}

} // namespace Infrastructure
