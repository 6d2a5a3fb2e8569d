#pragma once

#include "engine/scene/Component.h"

namespace Configs {
struct StyleConfig;
}

namespace LevelElements {

/// A piece of a level that takes its look from the level's style.
class CustomizableElement : public Engine::Component {
public:
    virtual void SetStyle(const Configs::StyleConfig& config) = 0;
};

/// Its object has a SpriteRenderer, and is switched off by a style without a sprite background.
class CustomizableBackground final : public CustomizableElement {
public:
    void SetStyle(const Configs::StyleConfig& config) override;
};

/// Restyles the first renderer on its object or below.
class CustomizableRoad final : public CustomizableElement {
public:
    void SetStyle(const Configs::StyleConfig& config) override;
};

/// Restyles the first renderer on its object or below.
class CustomizableIslandSegment final : public CustomizableElement {
public:
    void SetStyle(const Configs::StyleConfig& config) override;
};

/// Its object has a MeshRenderer.
class CustomizableWater final : public CustomizableElement {
public:
    void SetStyle(const Configs::StyleConfig& config) override;
};

} // namespace LevelElements
