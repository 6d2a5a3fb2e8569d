#pragma once

namespace Snake {

/// Makes the components, assets and records of this folder known to content.
void RegisterSnakeTypes();

} // namespace Snake
