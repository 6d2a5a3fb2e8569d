#pragma once

namespace LevelElements {

/// Makes the components, assets and records of this folder known to content.
void RegisterLevelsTypes();

} // namespace LevelElements
