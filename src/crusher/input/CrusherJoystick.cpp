/*
 * Places the joystick's ring and knob from touch positions. OnTouchStart fixes the origin and the
 * reach that later OnTouch calls measure against, so it has to come first. Positions are converted
 * from pixels to canvas units before use.
 */
#include "crusher/input/CrusherJoystick.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

void CrusherJoystick::Describe(Fields& fields) {
    fields("canvas", _canvas)("outJoystick", _outJoystick)("inJoystick", _inJoystick);
}

void CrusherJoystick::OnCreate() {
    Instance = this;
    Hide();
}

void CrusherJoystick::OnTouchStart(Vector2 position) {
    _touchStartPos = ToCanvas(position);
    _outJoystick->Host().SetActive(true);
    _outJoystick->SetAnchoredPosition(_touchStartPos);
    // The knob is the ring's child, so zero puts it in the ring's centre.
    _inJoystick->SetAnchoredPosition({});
    _reach = Resolve<ResourcesService>().GameConfig().CrusherMovementConfig.CrusherMaxScreenDist;
}

void CrusherJoystick::OnTouch(Vector2 position) {
    // Clamping shortens the vector but keeps its direction: with a reach of 100, an offset of
    // (300, 400) becomes (60, 80).
    _inJoystick->SetAnchoredPosition(ClampMagnitude(ToCanvas(position) - _touchStartPos, _reach));
}

void CrusherJoystick::Hide() {
    _outJoystick->Host().SetActive(false);
}

Vector2 CrusherJoystick::ToCanvas(Vector2 position) const {
    // At a scale of 2, pixel (400, 600) becomes (200, 300).
    const Vector3 scale = _canvas->LocalScale();
    return {position.x / scale.x, position.y / scale.y};
}

} // namespace Crusher
