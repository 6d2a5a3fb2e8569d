/*
 * Moves a blend shape's weight from a start to a finish value over several frames, then calls
 * back. A new start stops the running coroutine first, so that two of them never write the same
 * weight.
 */
#include "levels/finish/pillars/ConeBlendShapeController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"

using namespace Engine;
using namespace Infrastructure;

namespace LevelElements {

void ConeBlendShapeController::Describe(Fields& fields) {
    fields("skinnedMesh", _skinnedMesh)("startValue", _startValue)("finishValue", _finishValue);
    fields("blendShapeIndex", _blendShapeIndex)("speed", _speed);
}

void ConeBlendShapeController::StartBlendShapeAnimation(Action onComplete) {
    _animationCoroutine.Stop();
    _animationCoroutine = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Animate(std::move(onComplete)));
}

Routine ConeBlendShapeController::Coroutine_Animate(Action onComplete) {
    for (float t = 0.0f; t <= 1.0f;) {
        // Weights are cut to whole numbers: from 0 to 100, a t of 0.256 gives 25. The first pass
        // writes the start value.
        _skinnedMesh->SetBlendShapeWeight(_blendShapeIndex, std::trunc(Math::Lerp(_startValue, _finishValue, t)));
        t += Time::DeltaTime() * _speed;
        co_await NextFrame();
    }
    onComplete();
}

} // namespace LevelElements
