#include "framework/routines/CoroutineRunnerService.h"

namespace Infrastructure {

using namespace Engine;

RoutineHandle CoroutineRunnerBase::StartCoroutine(Routine routine) {
    return Component::StartCoroutine(std::move(routine));
}

void CoroutineRunnerBase::CustomStopCoroutine(const RoutineHandle& handle) {
    Component::StopCoroutine(handle);
}

void CoroutineRunnerBase::StopCoroutine(std::string_view methodName) {
    Component::StopCoroutine(methodName);
}

void CoroutineRunnerBase::StopAllCoroutines() {
    Component::StopAllCoroutines();
}

void CoroutineRunnerService::OnCreate() {
    Host().KeepAcrossScenes();
}

} // namespace Infrastructure
