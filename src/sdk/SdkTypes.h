#pragma once

namespace TessivarSDK {

/// Makes the components, assets and records of this folder known to content.
void RegisterSdkTypes();

} // namespace TessivarSDK
