/*
 * Works out a rectangle from the parent's rectangle, the anchors, the pivot and the size delta.
 * Loading, creation and later changes of anchors, size or parent all go through Place, which
 * refits the children when the rectangle has changed. The anchored position is not stored but
 * derived from the object's local position and _anchorPoint, so callers read it before Place moves
 * that point.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

constexpr Vector2 HalfScreen{Screen::Width * 0.5f, Screen::Height * 0.5f};
constexpr Rect ScreenRect{-HalfScreen, HalfScreen};

/// A point of a rectangle, which content may also give as the name of an Alignment.
struct Spot {
    Vector2& point;
};

void Transfer(const Slot& slot, Spot& spot) {
    if (slot.IsReading() && slot.Source().IsString()) {
        Alignment alignment = Alignment::Center;
        Engine::Transfer(slot, alignment);
        spot.point = PointOf(alignment);
    } else {
        Engine::Transfer(slot, spot.point);
    }
}

/// A flag, or the margin to leave all round.
struct Stretch {
    bool isOn = false;
    Vector2 margin;
};

void Transfer(const Slot& slot, Stretch& stretch) {
    if (slot.Source().GetKind() == Json::Kind::Bool) {
        stretch.isOn = slot.Source().AsBool();
    } else {
        stretch.isOn = true;
        Engine::Transfer(slot, stretch.margin);
    }
}

bool CoversScreen(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->CoversScreen();
}

} // namespace

void RectTransform::Describe(Fields& fields) {
    std::optional<Vector2> position;
    if (fields.IsReading()) {
        // Comes before the full fields, so that those can override what a shorthand has set.
        ReadShorthands(fields);
    } else if (_isPlaced) {
        // Before the first Place there is no anchor point to measure a position from.
        position = AnchoredPosition();
    }
    Spot pivot{_pivot};
    fields("anchorMin", _anchorMin)("anchorMax", _anchorMax)("pivot", pivot)("size", _sizeDelta)("position", position);
    _loadedPosition = position;
}

void RectTransform::ReadShorthands(Fields& fields) {
    Stretch stretch;
    fields("stretch", stretch);
    if (stretch.isOn) {
        _anchorMin = {0.0f, 0.0f};
        _anchorMax = {1.0f, 1.0f};
        // The margin comes off both sides: 10 makes the delta -20, so a parent 300 wide leaves
        // 280.
        _sizeDelta = stretch.margin * -2.0f;
    }
    if (fields.Has("anchor")) {
        Spot anchor{_anchorMin};
        fields("anchor", anchor);
        _anchorMax = _anchorMin;
    }
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Host().SetLocalPosition(Vector3::FromXY(_anchorPoint + position, Host().LocalPosition().z));
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Place(AnchoredPosition());
}

void RectTransform::SetSize(Vector2 size) {
    // Adding the difference cancels the anchors' span: with a span of 300 and a delta of -20 the
    // size is 280, and asking for 200 gives a delta of -100.
    SetSizeDelta(_sizeDelta + size - Size());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Place(AnchoredPosition());
}

void RectTransform::OnLoaded() {
    // Without a loaded position, the object's local position is taken as the offset from the
    // anchors.
    Place(_loadedPosition.value_or(Host().LocalPosition().XY()));
}

void RectTransform::OnCreate() {
    if (!_isPlaced) {
        Place(AnchoredPosition());
    }
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    const Vector3 localPosition = Host().LocalPosition();
    const Vector2 size = Size();
    // Keeps the offset from the anchors, now measured in the new parent. That can change both size
    // and position, so the two saved above are put back when the world pose was to be kept.
    Place(AnchoredPosition());
    if (keptWorldPose && !CoversScreen(Host())) {
        SetSize(size);
        Host().SetLocalPosition(localPosition);
    }
}

void RectTransform::Place(Vector2 anchoredPosition) {
    const Rect before = _rect;
    if (CoversScreen(Host())) {
        _rect = ScreenRect;
        // The rectangle is centred on the pivot, so the object goes to the middle of the screen;
        // anchors, pivot and the requested position play no part here.
        Host().SetPosition(Vector3::FromXY(HalfScreen));
        _anchorPoint = Host().LocalPosition().XY();
    } else {
        const Rect parent = Host().Parent() ? RectOf(*Host().Parent()) : Rect{};
        const Vector2 span = Scale(parent.Size(), _anchorMax - _anchorMin);
        const Vector2 size = span + _sizeDelta;
        _rect = {-Scale(size, _pivot), size - Scale(size, _pivot)};
        // The pivot's share of the anchors' span: in a parent from -150 to 150, anchors 0 and 1
        // with a pivot of 0.5 give -150 + 0 + 150 = 0.
        _anchorPoint = parent.min + Scale(parent.Size(), _anchorMin) + Scale(span, _pivot);
        SetAnchoredPosition(anchoredPosition);
    }
    _isPlaced = true;
    // Children depend on this rectangle alone, so the walk down the tree ends where nothing has
    // changed.
    if (before.min != _rect.min || before.max != _rect.max) {
        RefitChildren(Host());
    }
}

void RectTransform::RefitChildren(const GameObject& parent) {
    for (GameObject* child : parent.Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (!rect) {
            // An object without a RectTransform passes on its parent's rectangle, so those below
            // it need refitting too.
            RefitChildren(*child);
        } else if (rect->_isPlaced) {
            rect->Place(rect->AnchoredPosition());
        }
    }
}

Rect RectOf(const GameObject& object) {
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        return rect->LocalRect();
    }
    if (CoversScreen(object)) {
        return ScreenRect;
    }
    return object.Parent() ? RectOf(*object.Parent()) : Rect{};
}

} // namespace Engine
