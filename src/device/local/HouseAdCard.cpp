/*
 * Runs one house ad from Play to G_Close. Play picks the motif and length and subscribes to the
 * application's tick; each tick advances the elapsed time, from which Refresh derives what the
 * card shows. G_Close, reached through its registered action or from a shortened ad's tick,
 * reports whether the ad had finished and destroys the card.
 */
#include "device/local/HouseAdCard.h"

#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Device {

using namespace Engine;

namespace {
constexpr float SwayDegrees = 3.0f;
constexpr float SwaySpeed = 3.0f;
} // namespace

void HouseAdCard::Describe(Fields& fields) {
    fields("interstitialSeconds", _interstitialSeconds)("videoSeconds", _videoSeconds);
    fields("motifs", _motifs)("swaying", _swaying);
    fields("countdown", _countdown)("countdownText", _countdownText)("progressImage", _progressImage);
    fields("closeButton", _closeButton)("rewardPending", _rewardPending)("rewardEarned", _rewardEarned);
    fields.Action("G_Close", this, &HouseAdCard::G_Close);
}

void HouseAdCard::OnLoaded() {
    // Play takes a remainder by the number of motifs and Refresh divides by the duration, so
    // neither may be zero.
    if (_motifs.empty() || _interstitialSeconds <= 0.0f || _videoSeconds <= 0.0f) {
        throw ContentError("a house ad needs a motif and some seconds to run");
    }
}

void HouseAdCard::Play(int number, bool isVideo) {
    _isVideo = isVideo;
    _duration = isVideo ? _videoSeconds : _interstitialSeconds;
    for (std::size_t i = 0; i < _motifs.size(); ++i) {
        // With 3 motifs, ad number 4 shows motif 1.
        _motifs[i]->SetActive(i == static_cast<std::size_t>(number) % _motifs.size());
    }
    Refresh();
    Application::OnTick.Add(this, &HouseAdCard::OnTick_Handler);
}

void HouseAdCard::OnTick_Handler(float seconds) {
    _elapsed += seconds;
    Refresh();
    // A 4-second video closes at 2 seconds, while IsFinished is still false, so it is reported as
    // unfinished.
    if (_isCutShort && _elapsed >= _duration / 2.0f) {
        G_Close();
    }
}

void HouseAdCard::Refresh() {
    _countdown->SetActive(!IsFinished());
    // Rounded up, so 3.2 seconds left shows 4, and 0 does not appear while time remains.
    _countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_duration - _elapsed))));
    _progressImage->SetFillAmount(1.0f - _elapsed / _duration);
    _closeButton->SetActive(_isVideo || IsFinished());
    _rewardPending->SetActive(_isVideo && !IsFinished());
    _rewardEarned->SetActive(_isVideo && IsFinished());
    for (const Ref<GameObject>& object : _swaying) {
        object->SetLocalEulerAngles({0.0f, 0.0f, SwayDegrees * std::sin(_elapsed * SwaySpeed)});
    }
}

void HouseAdCard::G_Close() {
    // Unsubscribes first, so that no later tick reaches a closed card.
    Application::OnTick.Remove(this);
    OnClosed.Raise(IsFinished());
    Destroy(Host());
}

} // namespace Device
