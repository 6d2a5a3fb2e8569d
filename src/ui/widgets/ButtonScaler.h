/*
 * Declares a press effect that pointer events drive and content fields tune.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace UI {

/// Squeezes its target while the finger is on it.
class ButtonScaler final : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerExitHandler {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    // Sliding off counts as a release. If a release and an exit both arrive, the second starts the
    // same tween again towards the same scale.
    void OnPointerExit(const Engine::PointerEvent& event) override { OnPointerUp(event); }
    void OnDestroy() override;

    void ScaleTo(Engine::Vector2 scale, float seconds, const Engine::Curve& ease);

    // Must be set while scaling is enabled, because ScaleTo dereferences it; OnDestroy accepts an
    // empty one.
    Engine::Ref<Engine::GameObject> _targetTransform;
    // Read when a tween is about to start, so clearing it does not stop one in progress.
    bool _isScalingEnabled = true;
    Engine::Curve _pointerDownEase = Engine::Curve::Linear();
    Engine::Curve _pointerUpEase = Engine::Curve::Linear();
    float _pointerDownDuration = 0.0f;
    float _pointerUpDuration = 0.0f;
    Engine::Vector2 _pointerDownScale{1.0f, 1.0f};
    Engine::Vector2 _pointerUpScale{1.0f, 1.0f};
};

} // namespace UI
