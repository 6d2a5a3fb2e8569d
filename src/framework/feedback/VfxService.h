#pragma once

#include "engine/scene/GameObject.h"
#include "framework/hub/IService.h"
#include "levels/visuals/Vfx.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Infrastructure {

class ResourcesService;

/// Spawns the effects of Constants::Effects, reusing those that have finished. An effect comes back active but not
/// playing. An unknown key throws.
class VfxService final : public IService, public Engine::Object {
public:
    explicit VfxService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    void Init() override;

    /// Unturned, and moved under `parent` when there is one.
    LevelElements::Vfx& SpawnEffectToPosition(std::string_view effectKey, Engine::Vector3 position,
                                              Engine::GameObject* parent = nullptr);
    LevelElements::Vfx& SpawnEffectToPosition(std::string_view effectKey, Engine::Vector3 position,
                                              Engine::Quaternion rotation);
    /// Turned as the effect already is, whatever the flag.
    LevelElements::Vfx& SpawnEffectToPosition(std::string_view effectKey, Engine::Vector3 position,
                                              bool shouldUseRootRotation);

private:
    using Pool = std::vector<Engine::Ref<LevelElements::Vfx>>;

    LevelElements::Vfx& GetEffect(std::string_view effectKey);
    LevelElements::Vfx& CreateEffect(std::string_view effectKey) const;

    ResourcesService& _resourcesService;
    std::map<std::string, Pool, std::less<>> _effectsPool;
    Engine::Ref<Engine::GameObject> _root;
};

} // namespace Infrastructure
