/*
 * Moves the finger along x by a sine of the clock: at speed 3 and distance 150 it stays within 150
 * either side and repeats about every 2.1 seconds.
 */
#include "ui/tutorial/UITutorialFinger.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace UI {

void UITutorialFinger::Describe(Fields& fields) {
    fields("speed", _speed)("finger", _finger)("distance", _distance);
}

void UITutorialFinger::Update() {
    _finger->SetAnchoredPosition({static_cast<float>(std::sin(Time::Now() * _speed)) * _distance, 0.0f});
}

} // namespace UI
