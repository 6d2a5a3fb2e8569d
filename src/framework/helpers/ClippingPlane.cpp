/*
 * Gives the materials of the listed renderers one plane equation at start; the host's later moves
 * do not change it.
 */
#include "framework/helpers/ClippingPlane.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Infrastructure {

using namespace Engine;

void ClippingPlane::Describe(Fields& fields) {
    fields("clippedObjects", _clippedObjects);
}

void ClippingPlane::OnStart() {
    const Vector3 normal = Host().Up();
    // A point p is on the plane where Dot(normal, p) + w is 0: up (0, 1, 0) at height 2 gives w =
    // -2.
    const Vector4 plane{normal.x, normal.y, normal.z, -Dot(normal, Host().Position())};
    for (const Ref<MeshRenderer>& renderer : _clippedObjects) {
        for (const MaterialPtr& material : renderer->MaterialInstances()) {
            material->SetVector("_Plane", plane);
        }
    }
}

} // namespace Infrastructure
