#include "levels/LevelsTypes.h"

#include "engine/assets/Types.h"

namespace LevelElements {

void RegisterLevelsTypes() {}

} // namespace LevelElements
