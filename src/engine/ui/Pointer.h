#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// On the game's screen.
struct PointerEvent {
    Vector2 position;
    /// Since the previous event.
    Vector2 delta;
    Vector2 pressPosition;
};

/// What the handlers below share: an enabled component with any of them takes the presses on its object's rectangle.
/// A press goes to the topmost object that takes it, and from there up to the first with a down, up or click handler.
class IPointerHandler {
protected:
    IPointerHandler() = default;
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler : public virtual IPointerHandler {
public:
    /// Goes to whatever took the press, wherever the finger is by then, and even if it has been hidden since.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual IPointerHandler {
public:
    /// The finger that pressed this object has slid off it.
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerClickHandler : public virtual IPointerHandler {
public:
    /// After OnPointerUp, when the finger is lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The nearest one at or above what was pressed gets the drag, once the finger has moved a little. If another object
/// took the press, that one is released without a click.
class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// After OnPointerUp.
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace Engine
