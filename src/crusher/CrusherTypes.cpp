#include "crusher/CrusherTypes.h"

#include "crusher/configs/CrusherAssetLinksConfig.h"
#include "crusher/configs/CrusherEnemiesConfig.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "engine/assets/Types.h"

namespace Crusher {

void RegisterCrusherTypes() {
    using namespace Configs;
    Engine::Types::Add<CrusherAssetLinksConfig, CrusherEnemiesConfig, CrusherUpgradesConfig>();
}

} // namespace Crusher
