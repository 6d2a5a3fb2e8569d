/*
 * Paints a piece of road with a darkened copy of its material, leaving the source material
 * unchanged.
 */
#include "levels/finish/pillars/RoadController.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace LevelElements {

void RoadController::Describe(Fields& fields) {
    fields(RendererField(), _roadMeshRenderer)("darkCoefficient", _darkCoefficient)("material", _material);
}

void RoadController::SetColor(Color color) {
    const MaterialPtr material = _material->Clone();
    // A coefficient of 0.25 turns a channel of 0.8 into 0.6.
    material->SetMainColor(Lerp(color, Color::Black, _darkCoefficient));
    _roadMeshRenderer->SetMaterials({material});
}

} // namespace LevelElements
