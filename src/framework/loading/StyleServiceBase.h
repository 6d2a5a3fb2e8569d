#pragma once

#include "engine/assets/Assets.h"
#include "framework/hub/IService.h"

namespace Configs {
struct StyleConfig;
struct StylesCollection;
} // namespace Configs

namespace Infrastructure {

class ResourcesService;

/// Loads and holds the style that the player has reached.
class StyleServiceBase : public IService, public Engine::Object {
public:
    explicit StyleServiceBase(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    void Init() override;
    void Dispose() override;

    bool IsReady() const { return _currentStyleHandle.Succeeded(); }
    /// Throws unless IsReady.
    const Configs::StyleConfig& Style() const;

protected:
    const Configs::StylesCollection& Collection() const;
    /// The saved style, or the first when the collection has no such one.
    int CurrentStyleID() const;

    Engine::AssetLoad<Configs::StyleConfig> _currentStyleHandle;

private:
    ResourcesService& _resourcesService;
};

} // namespace Infrastructure
