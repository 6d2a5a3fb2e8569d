/*
 * Reads the stickman templates and finds one by its type's number.
 */
#include "crusher/configs/CrusherEnemiesConfig.h"

#include "engine/assets/Fields.h"

namespace Configs {

void CrusherEnemiesConfig::Describe(Engine::Fields& fields) {
    fields("enemies", Enemies);
}

Engine::PrefabPtr CrusherEnemiesConfig::GetEnemy(Crusher::EnemyType type) const {
    // A negative type would become a huge index and yield null too.
    const auto index = static_cast<std::size_t>(type);
    return index < Enemies.size() ? Enemies[index] : nullptr;
}

} // namespace Configs
