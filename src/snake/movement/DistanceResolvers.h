#pragma once

#include "engine/math/Curve.h"
#include "snake/model/ISnakeModel.h"

namespace Snake {

/// Chains a body's nodes behind the leading one.
class IDistanceResolver {
public:
    virtual ~IDistanceResolver() = default;

    /// Returns the body's length.
    virtual float ResolveDistance() = 0;
};

/// The head leads.
class ForwardDistanceResolver final : public IDistanceResolver {
public:
    ForwardDistanceResolver(ISnakeModel& model, float nodeDistance) : _model(model), _nodeDistance(nodeDistance) {}

    float ResolveDistance() override;

private:
    ISnakeModel& _model;
    float _nodeDistance;
};

/// The tail leads.
class BackwardDistanceResolver : public IDistanceResolver {
public:
    BackwardDistanceResolver(ISnakeModel& model, float nodeDistance) : _model(model), _nodeDistance(nodeDistance) {}

    float ResolveDistance() override;

private:
    virtual Engine::Vector3 Bend(Engine::Vector3 direction, float /*relativePosition*/) const { return direction; }

    ISnakeModel& _model;
    float _nodeDistance;
};

/// The tail leads, and the body straightens along the road where the curve is low.
class SuctionDistanceResolver final : public BackwardDistanceResolver {
public:
    SuctionDistanceResolver(ISnakeModel& model, float nodeDistance, const Engine::Curve& suctionCurve)
        : BackwardDistanceResolver(model, nodeDistance), _suctionCurve(suctionCurve) {}

private:
    Engine::Vector3 Bend(Engine::Vector3 direction, float relativePosition) const override;

    const Engine::Curve& _suctionCurve;
};

} // namespace Snake
