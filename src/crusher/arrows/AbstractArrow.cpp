/*
 * Turns the host towards the target that a subclass names. Two switches decide what is seen: Show
 * and Hide set the arrow object active or not, while the frame update enables its renderers by
 * distance.
 */
#include "crusher/arrows/AbstractArrow.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace Crusher {

void AbstractArrow::Describe(Fields& fields) {
    fields("arrow", _arrow)("invisibleDistance", _invisibleDistance);
}

void AbstractArrow::OnLoaded() {
    // Gathered once, so a renderer added later would not be switched.
    const std::vector<Renderer*> renderers = _arrow->GetComponentsInChildren<Renderer>();
    _renderers.assign(renderers.begin(), renderers.end());
}

void AbstractArrow::Show() {
    _isShowing = true;
    _arrow->SetActive(true);
}

void AbstractArrow::Hide() {
    _isShowing = false;
    _arrow->SetActive(false);
}

void AbstractArrow::OnUpdate() {
    if (!_isShowing) {
        return;
    }
    const bool hasTarget = Target() != nullptr;
    // DeltaPosition and Distance dereference the target, so both are used only behind this check.
    if (hasTarget) {
        Host().SetForward(DeltaPosition());
    }
    SetVisible(hasTarget && Distance() > _invisibleDistance);
}

Vector3 AbstractArrow::DeltaPosition() const {
    return (Target()->Position() - Host().Position()).WithY(0.0f);
}

void AbstractArrow::SetVisible(bool isVisible) {
    for (const auto& renderer : _renderers) {
        renderer->SetEnabled(isVisible);
    }
}

} // namespace Crusher
