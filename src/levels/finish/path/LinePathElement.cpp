/*
 * Lays a straight run between the ends of two other path elements and leaves distance queries to
 * the Bezier path on the same object. Rebuild copies the ends into that path, so it has to run
 * before the first query and again after either neighbour changes.
 */
#include "levels/finish/path/LinePathElement.h"

#include "engine/assets/Fields.h"
#include "engine/paths/BezierPath.h"

using namespace Engine;

namespace LevelElements {

void LinePoint::Describe(Fields& fields) {
    fields("fromComponent", FromComponent)("type", Type);
}

Vector3 LinePoint::Position() const {
    if (!FromComponent) {
        return Vector3::Zero;
    }
    FromComponent->Rebuild();
    return Type == LinePointType::Start ? FromComponent->StartPoint() : FromComponent->EndPoint();
}

void LinePathElement::Describe(Fields& fields) {
    fields("firstBasePoint", _firstBasePoint)("secondBasePoint", _secondBasePoint);
    fields("additionalPointsCount", _additionalPointsCount);
}

void LinePathElement::OnLoaded() {
    _pathComponent = Host().RequireComponent<BezierPath>();
}

Vector3 LinePathElement::GetPointAtDistance(float distance) const {
    return _pathComponent->PointAtDistance(distance);
}

Vector3 LinePathElement::GetDirectionAtDistance(float distance) const {
    return _pathComponent->DirectionAtDistance(distance);
}

void LinePathElement::Rebuild() {
    const Vector3 start = StartPoint();
    const Vector3 end = EndPoint();
    // A count of 2 gives 3 pieces and 4 points, at 0, 1/3, 2/3 and 1 of the way. A negative count
    // acts as 0 and leaves just the two ends.
    const int pieces = std::max(_additionalPointsCount, 0) + 1;
    std::vector<Vector3> points;
    for (int i = 0; i <= pieces; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(pieces);
        points.push_back(Host().InverseTransformPoint(Lerp(start, end, along)));
    }
    _pathComponent->SetPoints(std::move(points));
    _length = _pathComponent->Length();
}

} // namespace LevelElements
