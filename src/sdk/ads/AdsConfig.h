#pragma once

namespace Engine {
class Fields;
}

namespace Configs {

/// The ads section of the game configuration. Times are in seconds.
struct AdsConfig {
    /// Until the level-complete panels and the hat offer reveal their no-thanks button.
    int NoThanksDelay = 0;
    /// The same for popups.
    float PopupNoThanks = 0.0f;
    int CoreDelayBetweenInterstitials = 0;
    int MetaDelayBetweenInterstitials = 0;
    /// The arena shows interstitials once its 1-based number is above this.
    int EnableAfterLevel = 2;
    /// How long the warning before an interstitial lasts.
    float DelayBeforeInterstitial = 0.0f;
    /// The runner shows interstitials from this level index on.
    int EnableAdsInCoreAfterLevelIndex = 0;
    /// How long after its close a video's reward may still arrive and pay. Networks can send it a second or two late.
    float LateRewardWait = 2.0f;

    void Describe(Engine::Fields& fields);
};

} // namespace Configs
