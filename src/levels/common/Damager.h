#pragma once

#include "engine/scene/Component.h"

namespace LevelElements {

/// Marks a collider that slices the snake.
class Damager final : public Engine::Component {};

} // namespace LevelElements
