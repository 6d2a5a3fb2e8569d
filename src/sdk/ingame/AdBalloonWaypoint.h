#pragma once

#include "engine/scene/Component.h"

namespace Infrastructure {

/// Where the advertising balloon parks beside a finish column.
class AdBalloonWaypoint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    float DistanceFromCamera = 0.0f;
    float Height = 0.0f;
    /// How far from Height the balloon starts its approach.
    float InitHeightOffset = 0.0f;
    Engine::Vector3 BalloonScale = Engine::Vector3::One;
    /// The balloon parks on the side of the waypoint that faces away from this.
    Engine::Ref<Engine::GameObject> DirectionRoot;
};

} // namespace Infrastructure
