/*
 * Turns a distance along a chain of elements into a point or a direction. Lookups go through
 * Locate, which adds up element lengths from the start, picks the element and passes on the
 * distance left within it; the element then does the geometry. Lengths mean nothing until the
 * elements have been rebuilt, so creation rebuilds them before it records the ends and the total.
 * ChangeRadius rebuilds the helices frame by frame, so later lookups follow the shrinking while
 * the recorded values stay.
 */
#include "levels/finish/path/FinishPath.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "levels/finish/path/LinePathElement.h"
#include "levels/finish/path/ScrewPathElement.h"

using namespace Engine;

namespace LevelElements {

void FinishPath::Describe(Fields& fields) {
    fields("elements", _elements);
}

void FinishPath::OnLoaded() {
    if (_elements.empty() || std::find(_elements.begin(), _elements.end(), nullptr) != _elements.end()) {
        throw std::invalid_argument("a finish path needs elements, and none of them may be null");
    }
}

void FinishPath::OnCreate() {
    Rebuild();
    _startPoint = _elements.front()->StartPoint();
    _endPoint = _elements.back()->EndPoint();
    _length = GetStartDistance(LastIndex() + 1);
}

void FinishPath::Rebuild() {
    for (const Ref<IPathElement>& element : _elements) {
        element->Rebuild();
    }
}

Vector3 FinishPath::GetPointAtDistance(float distance) const {
    const Place place = Locate(distance);
    return Element(place.index).GetPointAtDistance(place.distance);
}

Vector3 FinishPath::GetDirectionAtDistance(float distance) const {
    const Place place = Locate(distance);
    return Element(place.index).GetDirectionAtDistance(place.distance);
}

float FinishPath::GetStartDistance(int elementIndex) const {
    float distance = 0.0f;
    for (int i = 0; i < elementIndex; ++i) {
        distance += Element(i).Length();
    }
    return distance;
}

// One element before the current one is kept: a distance in element 3 clamps to 2, and one in
// element 0 stays at 0.
void FinishPath::ClampElements(float distance) {
    _clampedFirstElement = std::max(GetElementIndexAtDistance(distance) - 1, 0);
}

float FinishPath::GetProportionalLength() const {
    return _length > 0.0f ? GetStartDistance(LastIndex() + 1) / _length : 1.0f;
}

float FinishPath::GetMaxDistance(float snakeLength, float offsetToCylinder) const {
    for (int i = 0; i < LastIndex(); ++i) {
        // With a snake of 5, an offset of 1 and a run of 8 that starts at 10, the spare is 3 and
        // the head stops at 18 - 3 = 15, one snake length into the run.
        const float spare = Element(i).Length() - snakeLength;
        if (spare >= 0.0f && spare > offsetToCylinder && dynamic_cast<LinePathElement*>(&Element(i))) {
            return GetStartDistance(i + 1) - spare;
        }
    }
    return GetStartDistance(LastIndex() + 1);
}

int FinishPath::GetFinalPathElementIndex(float snakeLength) const {
    const int index = FindElement(snakeLength);
    if (index <= 0) {
        return 0;
    }
    return dynamic_cast<ScrewPathElement*>(&Element(index)) ? index : index - 1;
}

void FinishPath::ChangeRadius(float reducePercent, float speed, Action onComplete) {
    _changeRadiusCoroutine.Stop();
    _changeRadiusCoroutine = Infrastructure::Resolve<Infrastructure::ICoroutineRunnerService>().StartCoroutine(
        Coroutine_ChangeRadius(reducePercent, speed, std::move(onComplete)));
}

int FinishPath::FindElement(float distance) const {
    float end = 0.0f;
    for (int i = 0; i <= LastIndex(); ++i) {
        end += Element(i).Length();
        if (end >= distance) {
            return i;
        }
    }
    return -1;
}

FinishPath::Place FinishPath::Locate(float distance) const {
    const int found = FindElement(distance);
    if (found < 0) {
        return {LastIndex(), Element(LastIndex()).Length()};
    }
    const int index = std::max(found, _clampedFirstElement);
    // Negative when the clamp has raised the index: with elements 10 long and the clamp at 1,
    // distance 4 becomes -6 in element 1.
    return {index, distance - GetStartDistance(index)};
}

Routine FinishPath::Coroutine_ChangeRadius(float reducePercent, float speed, Action onComplete) {
    std::vector<std::pair<Ref<ScrewPathElement>, float>> helices;
    for (const Ref<IPathElement>& element : _elements) {
        // The starting radii are kept so that each frame scales from them and not from the last
        // frame's result. `reducePercent` is the factor that remains: 0.5 takes a radius of 2 to
        // 1.
        if (auto* helix = dynamic_cast<ScrewPathElement*>(element.Get())) {
            helices.emplace_back(helix, helix->Radius());
        }
    }
    for (float progress = 0.0f; progress <= 1.0f;) {
        progress += Time::DeltaTime() * speed;
        for (const auto& [helix, startRadius] : helices) {
            helix->SetRadius(Math::Lerp(startRadius, startRadius * reducePercent, progress));
            helix->Rebuild();
        }
        co_await NextFrame();
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace LevelElements
