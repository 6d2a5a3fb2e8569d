#pragma once

#include "engine/scene/Component.h"

namespace Snake {

/// Keeps a flat label parallel to the screen.
class AlwaysLookAtCamera final : public Engine::Component {
private:
    void Update() override;
};

} // namespace Snake
