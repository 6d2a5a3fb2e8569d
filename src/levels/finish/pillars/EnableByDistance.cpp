/*
 * Switches its objects off at the start, then measures their distance to the camera at intervals
 * and switches on those in range. An object that is on drops out of the checks, so it stays on
 * when the camera moves away, and the coroutine ends once none are left.
 */
#include "levels/finish/pillars/EnableByDistance.h"

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/ICoroutineRunnerService.h"

using namespace Engine;
using namespace Infrastructure;

namespace LevelElements {

void EnableByDistance::Describe(Fields& fields) {
    fields("delayBetweenChecks", _delayBetweenChecks)("distance", _distance)("objectsToEnable", _objectsToEnable);
}

void EnableByDistance::OnStart() {
    for (const Ref<GameObject>& object : _objectsToEnable) {
        object->SetActive(false);
    }
    _enablerCoroutine = Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Enable());
}

Routine EnableByDistance::Coroutine_Enable() {
    std::vector<Ref<GameObject>> buffer = _objectsToEnable;
    while (!buffer.empty()) {
        const Vector3 camera = Camera::Main()->Host().Position();
        for (const Ref<GameObject>& object : buffer) {
            object->SetActive(Distance(object->Position(), camera) <= _distance);
        }
        // SetActive has just set this flag from the distance test, so it tells which objects are
        // done.
        std::erase_if(buffer, [](const Ref<GameObject>& object) { return object->IsActiveSelf(); });
        co_await WaitSeconds(_delayBetweenChecks);
    }
}

} // namespace LevelElements
