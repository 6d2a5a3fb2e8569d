#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Gives a UI object a rectangle, placed by anchors in the rectangle of its parent. The object's position is that of
/// the pivot, so moving, turning and scaling the object (`Host()`) works as for any other, tweens included. On a screen
/// canvas, world positions are screen positions. See docs/formats.md for the JSON.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the anchors' reference point to the pivot.
    Vector2 AnchoredPosition() const { return Host().LocalPosition().XY() - _anchorPoint; }
    void SetAnchoredPosition(Vector2 position);
    /// How much bigger it is than the span of its anchors: simply its size, unless it stretches.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// Before scaling, stretched or not.
    Vector2 Size() const { return _rect.Size(); }
    void SetSize(Vector2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right, as are the anchors.
    Vector2 Pivot() const { return _pivot; }
    void SetAnchors(Vector2 min, Vector2 max);

    /// In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return _rect; }
    Vector3 WorldCenter() const { return Host().TransformPoint(Vector3::FromXY(_rect.Center())); }

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnParentChanged(bool keptWorldPose) override;

    static void RefitChildren(const GameObject& parent);
    void ReadShorthands(Fields& fields);
    void Place(Vector2 anchoredPosition);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    std::optional<Vector2> _loadedPosition;

    Vector2 _anchorPoint;
    Rect _rect;
    bool _isPlaced = false;
};

/// The rectangle that a UI object fills, in its own space. One without a RectTransform has that of its parent.
Rect RectOf(const GameObject& object);

} // namespace Engine
