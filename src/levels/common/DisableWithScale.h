/*
 * Declares the shrinking component and its per-axis settings; the settings choose each axis's
 * target, and the sequence is kept so that it can be stopped.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace LevelElements {

struct AxisScaleSettings {
    void Describe(Engine::Fields& fields);
    // With the default settings the axis keeps its current size.
    float Target(float current) const { return ShouldScale ? AxisValue : current; }

    bool ShouldScale = false;
    float AxisValue = 0.0f;
};

/// Shrinks objects away, then switches them off.
class DisableWithScale final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartScale();

private:
    // Stops a shrink still under way, so that it does not go on after the component is disabled.
    void OnDisable() override { _scaleSequence.Kill(); }

    std::vector<Engine::Ref<Engine::GameObject>> _objectsToScale;
    Engine::Curve _animationCurve = Engine::Curve::Linear();
    float _scaleDuration = 0.0f;
    AxisScaleSettings _xScale;
    AxisScaleSettings _yScale;
    AxisScaleSettings _zScale;

    Engine::Sequence _scaleSequence;
};

} // namespace LevelElements
