/*
 * Holds the helpers that need the full engine types, which the header only declares.
 */
#include "framework/helpers/Extensions.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace Infrastructure {

using namespace Engine;

MaterialPtr MaterialExtensions::Clone(const Material& material) {
    return material.Clone();
}

GameObject& TransformEx::Clear(GameObject& transform) {
    // A copy, because each Destroy takes a child out of the hierarchy and would disturb a walk
    // over the live list.
    const std::vector<GameObject*> children = transform.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Destroy(**child);
    }
    return transform;
}

} // namespace Infrastructure
