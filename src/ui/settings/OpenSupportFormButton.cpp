/*
 * Builds the address of the support form and opens it on a tap. The base address comes from the
 * game config, and the device model, system version and application version follow as query
 * parameters. FormAddress works on its arguments alone, so it can be called without a device.
 */
#include "ui/settings/OpenSupportFormButton.h"

#include "device/Phone.h"
#include "engine/ui/Button.h"
#include "framework/configs/GameConfig.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

#include <cctype>
#include <fmt/core.h>

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

// Works byte by byte: "A b" becomes "A%20b", and a UTF-8 character of two bytes becomes two
// escapes.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view UnreservedMarks = "-._~";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The bound keeps isalnum to ASCII, as some locales count higher bytes as letters.
        if ((byte < 0x80 && std::isalnum(byte)) || UnreservedMarks.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

} // namespace

std::string OpenSupportFormButton::FormAddress(std::string_view baseAddress, std::string_view deviceModel,
                                               std::string operatingSystem, std::string_view applicationVersion) {
    // "Android 14.1" becomes "14.1". Digits and dots need no escaping, so this value is inserted
    // as it is.
    std::erase_if(operatingSystem,
                  [](unsigned char character) { return !std::isdigit(character) && character != '.'; });
    return fmt::format("{}?devname={}&osver={}&appver={}", baseAddress, PercentEncoded(deviceModel), operatingSystem,
                       PercentEncoded(applicationVersion));
}

void OpenSupportFormButton::Describe(Fields& fields) {
    fields("openSupportFormButton", _button);
}

void OpenSupportFormButton::Button_OnClick() {
    Device::ISystem& system = Device::Phone().System();
    const std::string& baseAddress = Resolve<ResourcesService>().GameConfig().OtherSettingsConfig.AndroidSupportFormUrl;
    system.OpenUrl(
        FormAddress(baseAddress, system.DeviceModel(), system.OperatingSystem(), system.ApplicationVersion()));
}

} // namespace UI
