#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiElements.h"

namespace Engine {

/// While one is enabled, the finger reaches the pointer handlers of the screen's canvases.
class EventSystem final : public Component {
public:
    /// The object that would take a press at this point of the screen, or null.
    static GameObject* PressTargetAt(Vector2 point, const UiElements& screen);
    /// The runtime's side.
    static void Deliver(const FingerEvent& event);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
