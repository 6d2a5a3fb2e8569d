#include "device/DeviceTypes.h"

#include "engine/assets/Types.h"

namespace Device {

void RegisterDeviceTypes() {}

} // namespace Device
