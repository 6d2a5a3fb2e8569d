/*
 * Loads canvas settings, keeps the roster of enabled canvases and centres those that cover the
 * screen. Placement runs again after loading, creation and a change of parent, since any of these
 * can decide whether a canvas is outermost.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"

namespace Engine {

Roster<Canvas>& Canvas::All() {
    static Static<Roster<Canvas>> canvases;
    return *canvases;
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder)("overrideSorting", _overrideSorting);
    fields("worldSpace", _isWorldSpace)("facesCamera", _facesCamera)("onTop", _isOnTop);
}

bool Canvas::IsOutermost() const {
    return !Host().Parent() || !Host().Parent()->GetComponentInParent<Canvas>();
}

void Canvas::OnLoaded() {
    if (CoversScreen()) {
        // The position is the middle: on a screen of 1080 by 1920 it is (540, 960).
        Host().SetPosition({Screen::Width * 0.5f, Screen::Height * 0.5f, 0.0f});
    }
}

void Canvas::OnCreate() {
    // One that code has added was never loaded.
    OnLoaded();
}

void Canvas::OnEnable() {
    All().Add(this);
}

void Canvas::OnDisable() {
    All().Remove(this);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha)("takesPresses", _takesPresses);
}

} // namespace Engine
