#include "crusher/CrusherTypes.h"

#include "engine/assets/Types.h"

namespace Crusher {

void RegisterCrusherTypes() {}

} // namespace Crusher
