/*
 * Fills the text labels of the debug interface. AvailabilityLabel asks its bound function on every
 * update but touches the image and text only when the answer changes. The console copies the
 * captured log when it is enabled or cleared, and the Info components write their text once, at
 * the start.
 */
#include "sdk/debug/DebugLabels.h"

#include "device/Phone.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/Tessivar.h"

#include <fmt/core.h>

namespace TessivarSDK {

using namespace Engine;

namespace {
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
} // namespace

void AvailabilityLabel::Describe(Fields& fields) {
    fields("availabilityImage", _availabilityImage)("availabilityText", _availabilityText);
}

void AvailabilityLabel::Update() {
    // Until Bind is called the label keeps the look it was loaded with; calling an empty
    // std::function would throw.
    if (!_availabilityCheckerAction) {
        return;
    }
    const bool isAvailable = _availabilityCheckerAction();
    // The status starts as an empty optional, which differs from both true and false, so the first
    // answer is shown even when it is false.
    if (std::exchange(_availabilityStatus, isAvailable) != isAvailable) {
        _availabilityImage->SetColor(isAvailable ? Green : Red);
        _availabilityText->SetText(isAvailable ? "available" : "not available");
    }
}

void TessivarConsole::Describe(Fields& fields) {
    fields("console", _console);
    fields.Action("G_Clear", this, &TessivarConsole::G_Clear);
}

// Takes a copy of the log, so lines captured while the console stays open appear only at the next
// refresh.
void TessivarConsole::Refresh() {
    _console->SetText(Tessivar::CapturedLog());
}

void TessivarConsole::G_Clear() {
    Tessivar::CleanLog();
    Refresh();
}

void InfoComponent::OnStart() {
    Host().RequireComponent<Text>().SetText(Info());
}

std::string SdkVersionComponent::Info() const {
    return fmt::format("Tessivar SDK\n{}", Tessivar::SDK_VERSION);
}

std::string AppVersionComponent::Info() const {
    return "Version\n" + Device::Phone().System().ApplicationVersion();
}

std::string EngineVersionComponent::Info() const {
    // The engine is built and released with the game.
    return "Engine\n" + Device::Phone().System().ApplicationVersion();
}

} // namespace TessivarSDK
