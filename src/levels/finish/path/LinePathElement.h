#pragma once

#include "engine/scene/Component.h"
#include "levels/finish/path/IPathElement.h"

namespace Engine {
class BezierPath;
}

namespace LevelElements {

enum class LinePointType { Start, End };

/// One end of another path element.
struct LinePoint {
    void Describe(Engine::Fields& fields);
    /// Rebuilds that element first. Zero without one.
    Engine::Vector3 Position() const;

    Engine::Ref<IPathElement> FromComponent;
    LinePointType Type = LinePointType::Start;
};

/// A straight run between the ends of two other elements. Its object also carries a BezierPath.
class LinePathElement final : public Engine::Component, public IPathElement {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Vector3 StartPoint() const override { return _firstBasePoint.Position(); }
    Engine::Vector3 EndPoint() const override { return _secondBasePoint.Position(); }
    float Length() const override { return _length; }
    Engine::Vector3 GetPointAtDistance(float distance) const override;
    Engine::Vector3 GetDirectionAtDistance(float distance) const override;
    void Rebuild() override;

private:
    void OnLoaded() override;

    LinePoint _firstBasePoint;
    LinePoint _secondBasePoint;
    int _additionalPointsCount = 2;

    Engine::Ref<Engine::BezierPath> _pathComponent;
    float _length = 0.0f;
};

} // namespace LevelElements
