/*
 * Creates the movement that carries a snake round a pipe, and tilts the falling kind as that
 * movement goes on. FallingRotationElement keeps the movement it hands out, and its Update reads
 * the progress from it.
 */
#include "levels/road/RotationElement.h"

#include "engine/assets/Fields.h"
#include "snake/movement/RotationMovement.h"

using namespace Engine;

namespace LevelElements {

void RotationElement::Describe(Fields& fields) {
    fields("mainPoint", _mainPoint)("exitPoint", _exitPoint)("radius", _radius);
    fields("forwardSpeed", _forwardSpeed)("rotationSpeed", _rotationSpeed)("length", _length);
}

std::shared_ptr<Snake::RotationMovement> RotationElement::GetMovement(Vector3 position) {
    return Make<Snake::RotationMovement>(position, *_mainPoint, *_exitPoint, _radius, _forwardSpeed, _rotationSpeed,
                                         _length);
}

void FallingRotationElement::Describe(Fields& fields) {
    RotationElement::Describe(fields);
    fields("endValue", _endValue);
}

std::shared_ptr<Snake::RotationMovement> FallingRotationElement::GetMovement(Vector3 position) {
    _rotationMovement = RotationElement::GetMovement(position);
    _targetRotation = Quaternion::FromToRotation(Host().Up(), _endValue->Forward());
    _startRotation = Host().Rotation();
    return _rotationMovement;
}

void FallingRotationElement::Update() {
    // Until GetMovement has been called there is no progress to follow, and the pipe keeps its
    // rotation.
    if (_rotationMovement) {
        // Blending from the stored start, not from the current rotation, makes the tilt depend on
        // progress alone and not on the number of frames.
        Host().SetRotation(Lerp(_startRotation, _targetRotation, _rotationMovement->Progress()));
    }
}

} // namespace LevelElements
