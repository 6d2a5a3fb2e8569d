/*
 * Turns the events of a finger into calls to the pointer handlers of the objects under it. Down
 * picks the target of the press and, separately, that of a possible drag; moves may report leaving
 * the pressed object or start the drag; lifting decides on a click and clears the gesture. The
 * handlers read the position from one shared gesture, so it is updated before anything is sent.
 * New targets are found only while some EventSystem is enabled.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Engine {

namespace {

/// How far a finger may wander, in pixels, before its press becomes a drag.
constexpr float DragThreshold = 20.0f;

struct Gesture {
    PointerEvent event;
    Ref<GameObject> pressed;
    bool isOverPressed = true;
    Ref<GameObject> dragged;
    bool isDragging = false;
};

Static<int> enabledCount;
Static<Gesture> gesture;

template <class... Handlers>
bool HasAny(const GameObject& object) {
    // Disabled components do not count, so the search for a handler moves on to the parents.
    return std::ranges::any_of(object.Components(), [](Component* component) {
        return component->IsEnabled() && (dynamic_cast<Handlers*>(component) || ...);
    });
}

template <class... Handlers>
GameObject* NearestWith(GameObject* object) {
    while (object && !HasAny<Handlers...>(*object)) {
        object = object->Parent();
    }
    return object;
}

// Any one of the three is enough to take the press. A hit on a label inside a button thus climbs
// to the button.
GameObject* PressHandlerOf(GameObject* hit) {
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

bool CatchesPresses(const GameObject& object) {
    const Graphic* graphic = object.GetComponent<Graphic>();
    return (graphic && graphic->IsEnabled() && graphic->TakesPresses()) || HasAny<IPointerHandler>(object);
}

GameObject* TopmostAt(Vector2 point, const UiElements& screen) {
    if (*enabledCount > 0) {
        // Goes from the back, so that of overlapping elements the later one wins. One that catches
        // presses ends the search even if no handler is found above it, and so shields what lies
        // behind.
        for (auto element = screen.rbegin(); element != screen.rend(); ++element) {
            if (element->takesPresses && element->Contains(point) && CatchesPresses(*element->object)) {
                return element->object;
            }
        }
    }
    return nullptr;
}

GameObject* TopmostUnderFinger() {
    static Static<UiElements> screen;
    CollectScreenElements(*screen);
    return TopmostAt(gesture->event.position, *screen);
}

template <class Handler>
void Send(const GameObject* object, void (Handler::*method)(const PointerEvent&)) {
    if (!object) {
        return;
    }
    // A handler may add and destroy components; those destroyed stay in memory for the rest of the frame.
    const std::vector<Component*> components = object->Components();
    for (Component* component : components) {
        Handler* handler = dynamic_cast<Handler*>(component);
        // Checked for each component just before its call, because an earlier handler may have
        // disabled or destroyed it, or the whole object.
        if (handler && component->IsEnabled() && !component->HasEnded() && !object->IsDestroyed()) {
            Log::Shielded([&] { (handler->*method)(gesture->event); });
        }
    }
}

void Press(Vector2 position) {
    *gesture = {.event = {position, {}, position}};
    GameObject* hit = TopmostUnderFinger();
    gesture->pressed = PressHandlerOf(hit);
    // May differ from the pressed object: a button in a scrolling list takes the press, the list
    // the drag.
    gesture->dragged = NearestWith<IDragHandler>(hit);
    Send(gesture->pressed, &IPointerDownHandler::OnPointerDown);
}

void Slide(Vector2 position) {
    gesture->event.delta = position - gesture->event.position;
    gesture->event.position = position;

    // The search under the finger is skipped when nobody would hear of the result.
    if (gesture->pressed && HasAny<IPointerExitHandler>(*gesture->pressed)) {
        const bool isOver = PressHandlerOf(TopmostUnderFinger()) == gesture->pressed;
        // The exchange reports one exit each time the finger leaves, not one per move. Coming back
        // sets the flag again, so a second exit is reported too.
        if (std::exchange(gesture->isOverPressed, isOver) && !isOver) {
            Send(gesture->pressed, &IPointerExitHandler::OnPointerExit);
        }
    }
    if (!gesture->dragged || !gesture->dragged->IsActiveInHierarchy()) {
        return;
    }
    // Measured from where the press began, not from the last move: 12 across and 16 down make 20,
    // which is enough.
    if (!gesture->isDragging && Distance(position, gesture->event.pressPosition) >= DragThreshold) {
        gesture->isDragging = true;
        if (gesture->pressed.Get() != gesture->dragged.Get()) {
            // The drag takes over from the press. Clearing the pressed object means that lifting
            // the finger later neither clicks it nor sends it a second up. An object that handles
            // both keeps its press.
            Send(std::exchange(gesture->pressed, nullptr), &IPointerUpHandler::OnPointerUp);
        }
        Send(gesture->dragged, &IDragHandler::OnBeginDrag);
    }
    if (gesture->isDragging) {
        Send(gesture->dragged, &IDragHandler::OnDrag);
    }
}

void Lift(bool mayClick) {
    gesture->event.delta = {};
    // Settled before the up is sent, since that handler may move or hide what is under the finger.
    // A click needs the finger to be over the object it pressed.
    const bool isClick = mayClick && gesture->pressed && PressHandlerOf(TopmostUnderFinger()) == gesture->pressed;
    Send(gesture->pressed, &IPointerUpHandler::OnPointerUp);
    if (isClick) {
        Send(gesture->pressed, &IPointerClickHandler::OnPointerClick);
    }
    if (gesture->isDragging) {
        Send(gesture->dragged, &IDragHandler::OnEndDrag);
    }
    *gesture = {};
}

} // namespace

GameObject* EventSystem::PressTargetAt(Vector2 point, const UiElements& screen) {
    return PressHandlerOf(TopmostAt(point, screen));
}

void EventSystem::Deliver(const FingerEvent& event) {
    switch (event.kind) {
    case FingerEvent::Kind::Down:
        Press(event.position);
        break;
    case FingerEvent::Kind::Move:
        Slide(event.position);
        break;
    case FingerEvent::Kind::Up:
    case FingerEvent::Kind::Cancel:
        // A cancelled touch still ends the press and the drag, so handlers are not left waiting,
        // but it never clicks.
        Lift(event.kind == FingerEvent::Kind::Up);
        break;
    }
}

void EventSystem::OnEnable() {
    // A count, not a flag, so one system can be enabled before another is disabled without the
    // finger going dead.
    ++*enabledCount;
}

void EventSystem::OnDisable() {
    --*enabledCount;
}

} // namespace Engine
