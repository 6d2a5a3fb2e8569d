#include "sdk/SdkTypes.h"

#include "engine/assets/Types.h"

namespace TessivarSDK {

void RegisterSdkTypes() {}

} // namespace TessivarSDK
