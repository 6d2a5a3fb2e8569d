/*
 * Passes the presses and releases that reach this component on to two events, unchanged and
 * without keeping state. InputServiceBase subscribes to both in SetInputHandler, and it alone
 * decides which finger counts.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Infrastructure {

/// The touch area: raises the presses that no button took.
class InputHandler final : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
public:
    Engine::Event<const Engine::PointerEvent&> OnDown;
    Engine::Event<const Engine::PointerEvent&> OnUp;

    void OnPointerDown(const Engine::PointerEvent& event) override { OnDown.Raise(event); }
    void OnPointerUp(const Engine::PointerEvent& event) override { OnUp.Raise(event); }
};

} // namespace Infrastructure
