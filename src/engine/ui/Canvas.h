#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace Engine {

/// Shows the images and texts below it, in hierarchy order, while it is enabled. The outermost canvas covers the
/// screen, unless it is in world space. One nested in it is part of it, unless it overrides the sorting.
class Canvas final : public Component {
public:
    /// The enabled ones.
    static Roster<Canvas>& All();

    void Describe(Fields& fields) override;

    /// Higher is drawn later, and is asked first about a press.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Whether a nested canvas is sorted by its own order, in place of its position in the hierarchy.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    /// Stands in the scene at its object's pose, readable when looked at along its forward axis. It takes no presses.
    bool IsWorldSpace() const { return _isWorldSpace; }
    /// In world space: drawn turned towards the camera, however its object is turned.
    bool FacesCamera() const { return _facesCamera; }
    /// In world space: never hidden by what stands in front of it.
    bool IsOnTop() const { return _isOnTop; }

    /// No other canvas is above it.
    bool IsOutermost() const;
    bool CoversScreen() const { return !_isWorldSpace && IsOutermost(); }

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool /*keptWorldPose*/) override { OnLoaded(); }

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _isWorldSpace = false;
    bool _facesCamera = false;
    bool _isOnTop = false;
};

/// Fades and switches off everything on and below its object together.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// When false, presses go through to what lies behind.
    bool TakesPresses() const { return _takesPresses; }
    void SetTakesPresses(bool takesPresses) { _takesPresses = takesPresses; }

private:
    float _alpha = 1.0f;
    bool _takesPresses = true;
};

/// Cuts off, for the eye and for the finger, whatever below it reaches outside its rectangle. It must not be turned.
class RectMask final : public Component {};

} // namespace Engine
