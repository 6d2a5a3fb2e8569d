/*
 * Adds the house ad card and in-game ad texture to the engine's type registry.
 */
#include "device/DeviceTypes.h"

#include "device/local/HouseAdCard.h"
#include "device/services/InGameAds.h"
#include "engine/assets/Types.h"

namespace Device {

void RegisterDeviceTypes() {
    Engine::Types::Add<HouseAdCard, InGameAdTexture>();
}

} // namespace Device
