#include "framework/FrameworkTypes.h"

#include "engine/assets/Types.h"

namespace Infrastructure {

void RegisterFrameworkTypes() {}

} // namespace Infrastructure
