#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace Snake {

/// Shifts the nodes behind the head after they have been chained.
class INodePositionEffect {
public:
    virtual ~INodePositionEffect() = default;

    virtual Engine::Vector3 GetNodePosition(float relativePosition, Engine::Vector3 nodePosition, float positionZ,
                                            float previousPositionZ) const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

/// Sways a body that runs, and leaves one that stands alone.
class WigglingPositionEffect final : public INodePositionEffect {
public:
    static constexpr float EPSILON = 0.01f;

    WigglingPositionEffect(float frequency, float amplitude, Engine::Curve dampingCurve);

    Engine::Vector3 GetNodePosition(float relativePosition, Engine::Vector3 nodePosition, float positionZ,
                                    float previousPositionZ) const override;
    bool IsActive() const override { return _isActive; }
    void SetActive(bool isActive) override { _isActive = isActive; }

private:
    Engine::Curve _dampingCurve;
    float _frequency;
    float _amplitude;
    bool _isActive = true;
};

} // namespace Snake
