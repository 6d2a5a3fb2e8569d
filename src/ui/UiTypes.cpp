/*
 * Registers the UI classes with the engine's type registry, in one Add call for each group of
 * related types. The types are passed as template arguments, so the includes above have to supply
 * them. Shared bases such as ScreenBase, WarningPanel, UIPanel and UIPopup are left out, and the
 * classes built on them are listed instead. A new type that content should be able to use needs
 * its own entry here.
 */
#include "ui/UiTypes.h"

#include "engine/assets/Types.h"
#include "ui/ads/AdLoadingScreen.h"
#include "ui/ads/CustomBannerScreen.h"
#include "ui/ads/SplashPanel.h"
#include "ui/ads/Timer.h"
#include "ui/ads/TimerPanel.h"
#include "ui/ads/UIInterstitialPanel.h"
#include "ui/ads/UITestAdsPanel.h"
#include "ui/core/ResultScreens.h"
#include "ui/core/UIStateListner.h"
#include "ui/counters/MoneyBar.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UICurrencyDataView.h"
#include "ui/counters/UIFxController.h"
#include "ui/counters/UIGemsDataView.h"
#include "ui/gameplay/UIGamePlayPanel.h"
#include "ui/gameplay/UIProgressWidth.h"
#include "ui/hints/ScreenHints.h"
#include "ui/hints/WorldHints.h"
#include "ui/menu/UILevelPrrogressBarView.h"
#include "ui/menu/UILoadLevelPanel.h"
#include "ui/menu/UIMainMenuPanel.h"
#include "ui/menu/UIShopButton.h"
#include "ui/menu/UISwitchSceneButton.h"
#include "ui/minigame/MultiplyMiniGame.h"
#include "ui/minigame/UIFinishMiniGame.h"
#include "ui/minigame/UIMultiplierGameSlot.h"
#include "ui/missions/MissionLabel.h"
#include "ui/popups/DoubleCurrencyPopup.h"
#include "ui/popups/MenHasBeenRegeneratedPopup.h"
#include "ui/popups/WonItemPopups.h"
#include "ui/results/UICompleteLevelPanel.h"
#include "ui/results/UIFailedLevelPanel.h"
#include "ui/results/UIHatsPromoPanel.h"
#include "ui/results/UIPrizeUnlockPanel.h"
#include "ui/rewards/RewardSlotsController.h"
#include "ui/settings/OpenSupportFormButton.h"
#include "ui/settings/SettingsButton.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/settings/SwitchToggle.h"
#include "ui/settings/UIVibroButton.h"
#include "ui/shop/UIShopPanel.h"
#include "ui/store/ShopConfig.h"
#include "ui/store/ShopController.h"
#include "ui/store/ShopItemConfig.h"
#include "ui/tutorial/TutorialLabel.h"
#include "ui/tutorial/TutorialScreen.h"
#include "ui/tutorial/UITutorialFinger.h"
#include "ui/upgrades/UIUpgradeView.h"
#include "ui/widgets/ButtonScaler.h"
#include "ui/widgets/CanvasTextMessage.h"
#include "ui/widgets/CanvasTextMovingMessage.h"
#include "ui/widgets/NotificationMarkController.h"
#include "ui/widgets/SwapStateButton.h"
#include "ui/widgets/UIButtonInactiveSpriteSwapper.h"
#include "ui/widgets/UIRewardeButtonView.h"

namespace UI {

// Content that uses one of these types depends on this having run, so call it before such content
// is loaded.
void RegisterUiTypes() {
    // WarningPanel is abstract, so only SplashPanel and TimerPanel are listed. Timer needs its own
    // entry, because it is a separate component that those panels refer to through a field.
    Engine::Types::Add<AdLoadingScreen, CustomBannerScreen, SplashPanel, Timer, TimerPanel, UIInterstitialPanel,
                       UITestAdsPanel>();
    // Both result screens come from ResultScreens.h. Their shared base LoadLevelScreen is not
    // listed, as it describes no field for its button. UIStateListner is the class's own spelling.
    Engine::Types::Add<VictoryScreen, LoseScreen, UIStateListner>();
    Engine::Types::Add<MoneyBar, UICoinDataView, UICurrencyDataView, UIFxController, UIGemsDataView>();
    Engine::Types::Add<UIGamePlayPanel, UIProgressWidth>();
    // UIProgressBarItem and UILevelItem have no include under their own names, so they come in
    // through another header. Check for such types before removing an include that looks unused.
    Engine::Types::Add<UIProgressBarItem, UILevelPrrogressBarView, UILevelItem, UILoadLevelPanel, UIMainMenuPanel,
                       UIShopButton, UISwitchSceneButton>();
    Engine::Types::Add<MultiplyMiniGame, UIFinishMiniGame, UIMultiplierGameSlot>();
    Engine::Types::Add<UICompleteLevelPanel, UIFailedLevelPanel, UIGiftPanel, UIHatsPromoPanel, UIPrizeUnlockPanel>();
    // Each of the four reward types here has a slot type of the same name in the next call, so a
    // new kind of reward probably touches both.
    Engine::Types::Add<CurrencyReward, GreatCurrencyReward, HatReward, SkinReward, RewardsConfig, SlotsConfig>();
    Engine::Types::Add<CurrencyRewardSlot, GreatCurrencyRewardSlot, HatRewardSlot, SkinRewardSlot,
                       RewardSlotsController>();
    Engine::Types::Add<UIDragAndDrop, UIGalleryPoint, UIGalleryPoints, UIShopItemView, UIShopPanel, UISwipeGallery,
                       UISwipeGalleryPage>();
    Engine::Types::Add<UIInComeUpgradeView, UILengthUpgradeView, UIUpgradeDamageButton,
                       UIUpgradeProjectilesCountButton>();
    Engine::Types::Add<OpenSupportFormButton, SettingsButton, SettingsPopup, SwitchToggle, UIVibroButton>();
    // Configs are registered in the same way as the controller, so data types belong in these
    // lists as much as components do.
    Engine::Types::Add<ShopConfig, ShopController, ShopHatItemConfig, ShopSkinItemConfig>();
    Engine::Types::Add<TutorialLabel, TutorialScreen, UITutorialFinger>();
    Engine::Types::Add<WaypointTutorialLabel, EatEnemiesTutorialLabel, DestroyBuildingTutorialLabel,
                       SellBonesTutorialLabel, UpgradeTutorialLabel>();
    // UpgradesTutorialLabel is a different type from UpgradeTutorialLabel in the call before. They
    // differ by one letter, and both entries are needed.
    Engine::Types::Add<UpgradesTutorialLabel, BackToCoreTutorial, EnterMetaTutorialLabel, MissionLabel>();
    Engine::Types::Add<DoubleCurrencyPopup, MenHasBeenRegeneratedPopup, WonHatPopup, WonSkinPopup>();
    Engine::Types::Add<ButtonScaler, CanvasTextMessage, CanvasTextMovingMessage, NotificationMarkController,
                       SwapStateButton, UIButtonInactiveSpriteSwapper, UIRewardeButtonView>();
}

} // namespace UI
