/*
 * Turns its object a little each frame, scaling the speed by the frame's time so that the frame
 * rate does not change it.
 */
#include "levels/visuals/RotationOverTime.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace LevelElements {

void RotationOverTime::Describe(Fields& fields) {
    fields("speed", _speed);
}

void RotationOverTime::Update() {
    Host().SetEulerAngles(Host().EulerAngles() + _speed * Time::DeltaTime());
}

} // namespace LevelElements
