/*
 * Moves the material instance of each listed object to a later render queue, once, at start.
 */
#include "framework/helpers/MaskObject.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Infrastructure {

using namespace Engine;

namespace {

// Higher queues are drawn later, so 2 puts these behind the transparent queue and the one after it
// in drawing order.
constexpr int MaskedQueue = Material::TransparentQueue + 2;

}

void MaskObject::Describe(Fields& fields) {
    fields("maskedObjects", _maskedObjects);
}

void MaskObject::OnStart() {
    for (const Ref<GameObject>& object : _maskedObjects) {
        object->RequireComponent<MeshRenderer>().MaterialInstance()->SetRenderQueue(MaskedQueue);
    }
}

} // namespace Infrastructure
