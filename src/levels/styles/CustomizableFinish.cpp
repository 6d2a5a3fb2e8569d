/*
 * Dresses the pieces of the finish from the style's materials. A cylinder keeps a lit and an unlit
 * material for SetState to choose from, so SetStyle has to run first; a platform gets the inactive
 * one and ignores its state.
 */
#include "levels/styles/CustomizableFinish.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "framework/configs/StyleConfig.h"

using namespace Engine;

namespace LevelElements {

void CustomizableFinish::Describe(Fields& fields) {
    fields("meshRenderer", _meshRenderer);
}

void CustomizableFinishCylinder::Describe(Fields& fields) {
    CustomizableFinish::Describe(fields);
    fields("index", _index);
}

void CustomizableFinishCylinder::SetStyle(const Configs::StyleConfig& config) {
    // An index beyond the style's list throws here, and so does a negative one, which the cast
    // makes huge.
    _activeMaterial = config.FinisBlockhMaterial.CircleMaterials.at(static_cast<std::size_t>(_index));
    _inactiveMaterial = config.FinisBlockhMaterial.InactiveMaterial;
    // A new style leaves the column unlit, even if it was lit before.
    SetState(false);
}

void CustomizableFinishCylinder::SetState(bool isLit) {
    _meshRenderer->SetMaterial(isLit ? _activeMaterial : _inactiveMaterial);
}

void CustomizableFinishPlatform::SetStyle(const Configs::StyleConfig& config) {
    _meshRenderer->SetMaterial(config.FinisBlockhMaterial.InactiveMaterial);
}

} // namespace LevelElements
