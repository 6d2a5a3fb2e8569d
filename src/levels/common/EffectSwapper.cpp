/*
 * Compares the z angle with that of the last frame and shows the right effect when it has dropped,
 * the left one otherwise.
 */
#include "levels/common/EffectSwapper.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace LevelElements {

namespace {

void Swap(GameObject& shown, GameObject& hidden) {
    // Does nothing when the wanted effect is already on, so Update can call this each frame.
    if (!shown.IsActiveSelf()) {
        shown.SetActive(true);
        hidden.SetActive(false);
    }
}

} // namespace

void EffectSwapper::Describe(Fields& fields) {
    fields("left", _left)("right", _right);
}

void EffectSwapper::SetLeft() {
    Swap(*_left, *_right);
}

void EffectSwapper::SetRight() {
    Swap(*_right, *_left);
}

void EffectSwapper::OnStart() {
    _previousRotationZ = Host().EulerAngles().z;
}

void EffectSwapper::Update() {
    const float rotationZ = Host().EulerAngles().z;
    // From 30 to 20 shows the right; an unchanged angle shows the left.
    if (_previousRotationZ > rotationZ) {
        SetRight();
    } else {
        SetLeft();
    }
    _previousRotationZ = rotationZ;
}

} // namespace LevelElements
