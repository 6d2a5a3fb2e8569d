/*
 * Ties each setting of the ads section to its key in the configuration data. The keys belong to
 * the data format, so a rename must be made there too.
 */
#include "sdk/ads/AdsConfig.h"

#include "engine/assets/Fields.h"

namespace Configs {

void AdsConfig::Describe(Engine::Fields& fields) {
    fields("noThanksDelay", NoThanksDelay)("popupNoThanks", PopupNoThanks);
    fields("coreDelayBetweenInterstitials", CoreDelayBetweenInterstitials);
    fields("metaDelayBetweenInterstitials", MetaDelayBetweenInterstitials);
    fields("enableAfterLevel", EnableAfterLevel)("delayBeforeInterstitial", DelayBeforeInterstitial);
    fields("enableAdsInCoreAfterLevelIndex", EnableAdsInCoreAfterLevelIndex)("lateRewardWait", LateRewardWait);
}

} // namespace Configs
