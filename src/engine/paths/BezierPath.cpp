/*
 * Turns a list of points into a smooth curve and answers queries by distance along it. The curve
 * is sampled into world-space vertices that each store their distance from the start, so a query
 * becomes a search for a piece and an interpolation within it. The vertices are a cache filled on
 * demand: a query must go through Vertices or Length before it reads them directly.
 */
#include "engine/paths/BezierPath.h"

#include "engine/assets/Fields.h"

namespace Engine {

namespace {

constexpr int VerticesPerSegment = 10;

/// Where the curve heads as it passes point `i`: along the bisector of the ways in and out.
Vector3 TangentAt(const std::vector<Vector3>& points, std::size_t i) {
    // The clamped indices stay within the list: at the first point `in` is zero, and at the last
    // one `out` is.
    const Vector3 in = points[i] - points[i > 0 ? i - 1 : 0];
    const Vector3 out = points[std::min(i + 1, points.size() - 1)] - points[i];
    return (in.Normalized() + out.Normalized()).Normalized();
}

Vector3 PointOnSegment(const std::vector<Vector3>& points, std::size_t i, float t) {
    // Handles of a third of the gap make a straight segment run at even speed: points 9 apart get
    // handles of 3. Adjoining segments use the same tangent at their shared point, so the curve
    // has no kink there.
    const float handle = Distance(points[i], points[i + 1]) / 3.0f;
    const Vector3 first = points[i] + TangentAt(points, i) * handle;
    const Vector3 second = points[i + 1] - TangentAt(points, i + 1) * handle;
    const float s = 1.0f - t;
    return points[i] * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + points[i + 1] * (t * t * t);
}

} // namespace

void BezierPath::Describe(Fields& fields) {
    fields("points", _points);
}

void BezierPath::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    // Empty vertices count as stale, which forces a rebuild even if the pose has not changed.
    _vertices.clear();
}

const std::vector<BezierPath::Vertex>& BezierPath::Vertices() const {
    if (!_vertices.empty() && _poseVersion == Host().PoseVersion()) {
        return _vertices;
    }
    _poseVersion = Host().PoseVersion();
    // Without points the path shrinks to the object's origin.
    _vertices.assign(1, {Host().TransformPoint(_points.empty() ? Vector3::Zero : _points.front())});
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        // Starts at 1 because the previous segment, or the first vertex, already supplies t = 0.
        // Three points give 1 + 2 * 10 = 21 vertices.
        for (int step = 1; step <= VerticesPerSegment; ++step) {
            const float t = static_cast<float>(step) / VerticesPerSegment;
            const Vector3 position = Host().TransformPoint(PointOnSegment(_points, i, t));
            // Measured after the transform, so distances are in world units and include the
            // object's scale.
            _vertices.push_back({position, _vertices.back().distance + Distance(position, _vertices.back().position)});
        }
    }
    // A single vertex is doubled so that there is always one piece, of length 0, for PieceAt to
    // find.
    if (_vertices.size() == 1) {
        _vertices.push_back(_vertices.front());
    }
    return _vertices;
}

std::size_t BezierPath::PieceAt(float& distance, EndOfPath end) const {
    // Calling Length also refreshes the vertices read below. On a path of length 10, a distance of
    // 12 becomes 2 when looping and 10 otherwise.
    distance = end == EndOfPath::Loop ? Math::Repeat(distance, Length()) : Math::Clamp(distance, 0.0f, Length());
    // Leaving out the first and last vertex keeps the result between 1 and the last index, so the
    // vertex before it exists. With distances 0, 4 and 9, a distance of 5 gives index 2.
    const auto found =
        std::ranges::lower_bound(_vertices.begin() + 1, _vertices.end() - 1, distance, {}, &Vertex::distance);
    return static_cast<std::size_t>(found - _vertices.begin());
}

float BezierPath::Length() const {
    return Vertices().back().distance;
}

Vector3 BezierPath::PointAtDistance(float distance, EndOfPath end) const {
    // Must come first: it brings `distance` onto the path, and the interpolation below uses the
    // corrected value.
    const std::size_t piece = PieceAt(distance, end);
    const Vertex& from = _vertices[piece - 1];
    const Vertex& to = _vertices[piece];
    return Lerp(from.position, to.position, Math::InverseLerp(from.distance, to.distance, distance));
}

Vector3 BezierPath::DirectionAtDistance(float distance, EndOfPath end) const {
    const std::size_t piece = PieceAt(distance, end);
    // The direction of the whole piece, so it changes in small steps from one piece to the next.
    return (_vertices[piece].position - _vertices[piece - 1].position).Normalized();
}

float BezierPath::ClosestDistanceAlongPath(Vector3 point) const {
    const std::vector<Vertex>& vertices = Vertices();
    float closest = 0.0f;
    float smallestGap = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const Vertex& from = vertices[i - 1];
        const Vector3 piece = vertices[i].position - from.position;
        // Projects the point onto the piece: on a piece of length 4, a point 1 along gives 4 / 16
        // = 0.25.
        const float t = Math::InverseLerp(0.0f, piece.SqrMagnitude(), Dot(point - from.position, piece));
        const float gap = (from.position + piece * t - point).SqrMagnitude();
        // Squared gaps are enough for comparing, and of equally near places the earliest wins.
        if (gap < smallestGap) {
            smallestGap = gap;
            closest = Math::Lerp(from.distance, vertices[i].distance, t);
        }
    }
    return closest;
}

} // namespace Engine
