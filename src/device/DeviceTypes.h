#pragma once

namespace Device {

/// Makes the components, assets and records of this folder known to content.
void RegisterDeviceTypes();

} // namespace Device
