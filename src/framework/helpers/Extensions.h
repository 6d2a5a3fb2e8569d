#pragma once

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

namespace MaterialExtensions {

std::shared_ptr<Engine::Material> Clone(const Engine::Material& material);

}

namespace TransformEx {

/// Destroys every child, the last first. They leave the hierarchy at once.
Engine::GameObject& Clear(Engine::GameObject& transform);

} // namespace TransformEx

} // namespace Infrastructure
