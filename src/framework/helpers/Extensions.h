#pragma once

#include "engine/assets/Records.h"
#include "engine/core/Layers.h"

#include <memory>

namespace Engine {
class GameObject;
class Material;
} // namespace Engine

namespace Infrastructure {

namespace ReadabilityExtensions {

/// Sets up a new object within one expression.
template <class T, class Action>
T& With(T& self, Action action) {
    action(self);
    return self;
}

} // namespace ReadabilityExtensions

namespace LayerMaskExtensions {

constexpr bool Contains(Engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

} // namespace LayerMaskExtensions

namespace StringExtensions {

using Engine::FromJson;

}

namespace MaterialExtensions {

std::shared_ptr<Engine::Material> Clone(const Engine::Material& material);

}

namespace TransformEx {

/// Destroys every child, the last first. They leave the hierarchy at once.
Engine::GameObject& Clear(Engine::GameObject& transform);

/// For generators, which count the children right afterwards. Clear already leaves none behind.
inline Engine::GameObject& ClearChildrenInEditor(Engine::GameObject& transform) {
    return Clear(transform);
}

} // namespace TransformEx

} // namespace Infrastructure
