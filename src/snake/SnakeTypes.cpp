#include "snake/SnakeTypes.h"

#include "engine/assets/Types.h"

namespace Snake {

void RegisterSnakeTypes() {}

} // namespace Snake
