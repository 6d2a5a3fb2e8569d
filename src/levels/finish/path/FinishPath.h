#pragma once

#include "engine/scene/Component.h"
#include "levels/finish/path/IPathElement.h"

namespace LevelElements {

/// The track on which a finish carries the snake: a chain of helices and straight runs.
class FinishPath final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// These three keep the values that they had when the path was created.
    Engine::Vector3 StartPoint() const { return _startPoint; }
    Engine::Vector3 EndPoint() const { return _endPoint; }
    float Length() const { return _length; }

    /// A distance on a boundary belongs to the earlier element, and one beyond the end is the end.
    Engine::Vector3 GetPointAtDistance(float distance) const;
    Engine::Vector3 GetDirectionAtDistance(float distance) const;
    Engine::Vector3 GetPointAtNormalizedDistance(float value) const { return GetPointAtDistance(_length * value); }
    int GetElementIndexAtDistance(float distance) const { return Locate(distance).index; }
    bool IsInLastElement(float distance) const { return Locate(distance).index == LastIndex(); }
    float GetStartDistance(int elementIndex) const;

    /// From now on the element before the one at `distance` is the first, and is continued backward without end.
    void ClampElements(float distance);
    /// The present length as a part of the first; below 1 once the helices have shrunk.
    float GetProportionalLength() const;
    /// Where the head stops: on the first run that the snake is too short to bridge, or else at the path's end.
    float GetMaxDistance(float snakeLength, float offsetToCylinder) const;
    /// The helix at or before this distance; 0 beyond the path's end.
    int GetFinalPathElementIndex(float snakeLength) const;

    /// Scales every helix's radius by `reducePercent` in 1 / `speed` seconds, in place of any change under way.
    void ChangeRadius(float reducePercent, float speed, Engine::Action onComplete);
    void Rebuild();

private:
    struct Place {
        int index = 0;
        float distance = 0.0f;
    };

    void OnLoaded() override;
    void OnCreate() override;

    int LastIndex() const { return static_cast<int>(_elements.size()) - 1; }
    IPathElement& Element(int index) const { return *_elements[static_cast<std::size_t>(index)]; }
    /// -1 when the path is shorter than `distance`.
    int FindElement(float distance) const;
    Place Locate(float distance) const;
    Engine::Routine Coroutine_ChangeRadius(float reducePercent, float speed, Engine::Action onComplete);

    std::vector<Engine::Ref<IPathElement>> _elements;

    Engine::Vector3 _startPoint;
    Engine::Vector3 _endPoint;
    float _length = 0.0f;
    int _clampedFirstElement = 0;
    Engine::RoutineHandle _changeRadiusCoroutine;
};

} // namespace LevelElements
