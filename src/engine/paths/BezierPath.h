#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// What a distance beyond the ends of a path means.
enum class EndOfPath { Stop, Loop };

/// An open, smooth curve through `points` in its object's space. Queries are in world space, by distance along it.
class BezierPath final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces the points, given in the object's space.
    void SetPoints(std::vector<Vector3> points);

    float Length() const;
    Vector3 PointAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    Vector3 DirectionAtDistance(float distance, EndOfPath end = EndOfPath::Stop) const;
    float ClosestDistanceAlongPath(Vector3 point) const;

private:
    struct Vertex {
        Vector3 position;
        float distance = 0.0f;
    };

    /// The curve as a polyline in the world, made again when the points or the object's pose have changed.
    const std::vector<Vertex>& Vertices() const;
    /// The index of the vertex that ends the piece holding `distance`, which is brought onto the path.
    std::size_t PieceAt(float& distance, EndOfPath end) const;

    std::vector<Vector3> _points;
    mutable std::vector<Vertex> _vertices;
    mutable std::uint32_t _poseVersion = 0;
};

} // namespace Engine
