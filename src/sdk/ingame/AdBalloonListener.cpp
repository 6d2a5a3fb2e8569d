/*
 * Writes a log line for each playback event of one ad texture, and for each empty channel the
 * phone's ad service reports. The handlers are added when the component is created, and they
 * change nothing.
 */
#include "sdk/ingame/AdBalloonListener.h"

#include "device/Phone.h"
#include "device/services/InGameAds.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Infrastructure {

using namespace Engine;

void AdBalloonListener::Describe(Fields& fields) {
    fields("animatedTexture", _animatedTexture);
}

void AdBalloonListener::OnCreate() {
    // Dereferenced at once, so the texture must be assigned before OnCreate runs.
    Device::InGameAdTexture& texture = *_animatedTexture;
    texture.OnPlayEmpty.Add(this, [] { Log::Info("[ADS] Balloon: nothing to play"); });
    texture.OnPlayStarted.Add(this, [] { Log::Info("[ADS] Balloon: playback started"); });
    texture.OnPlayInitiated.Add(this, [] { Log::Info("[ADS] Balloon: playback initiated"); });
    texture.OnPlayCompleted.Add(this, [] { Log::Info("[ADS] Balloon: playback completed"); });
    texture.OnMediaInfo.Add(this, [](const std::string& info) { Log::Info("[ADS] Balloon: media {}", info); });
    // Raised by the ad service rather than the texture, hence the channel's name in the message.
    Device::Phone().InGameAds().OnChannelEmpty.Add(
        this, [](const std::string& channel) { Log::Info("[ADS] Balloon: channel {} is empty", channel); });
}

} // namespace Infrastructure
