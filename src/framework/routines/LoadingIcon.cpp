#include "framework/routines/LoadingIcon.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace Infrastructure {

using namespace Engine;

void LoadingIcon::Describe(Fields& fields) {
    fields("rotationSpeed", _rotationSpeed);
}

void LoadingIcon::Update() {
    Host().Rotate(Vector3::Forward, _rotationSpeed * Time::DeltaTime());
}

} // namespace Infrastructure
