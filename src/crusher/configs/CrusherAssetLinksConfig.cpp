/*
 * Binds the asset's "chest" entry to the chest template.
 */
#include "crusher/configs/CrusherAssetLinksConfig.h"

#include "engine/assets/Fields.h"

namespace Configs {

void CrusherAssetLinksConfig::Describe(Engine::Fields& fields) {
    fields("chest", Chest);
}

} // namespace Configs
