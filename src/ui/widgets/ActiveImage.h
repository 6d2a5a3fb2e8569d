#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Fields;
class Image;
class Sprite;
} // namespace Engine

namespace UI {

/// An image with one sprite for a live control and another for a dead one.
struct ActiveImage {
    void Describe(Engine::Fields& fields);
    void SetActive(bool isActive) const;

    Engine::Ref<Engine::Image> Icon;
    std::shared_ptr<Engine::Sprite> active;
    std::shared_ptr<Engine::Sprite> notActive;
};

void SetActive(const std::vector<ActiveImage>& images, bool isActive);

} // namespace UI
