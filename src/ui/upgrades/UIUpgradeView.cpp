/*
 * Sells upgrade levels for coins or for a rewarded video. A derived row supplies the price, the
 * level change and the look, while the base runs the sequence: check the price, raise the level,
 * then Refresh for the next offer. Levels are read from TinyPlayerData and prices from
 * UpgradesConfig, so a row keeps no progress of its own. An absent price means fully upgraded, and
 * Refresh then deactivates the row.
 */
#include "ui/upgrades/UIUpgradeView.h"

#include "engine/ui/Button.h"
#include "framework/configs/UpgradesConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/VibrationService.h"
#include "framework/gameplay/EnemiesService.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/MetricsCustomEvents.h"
#include "snake/level/SnakeLevel.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "ui/counters/UICoinDataView.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

// The index must be 0 or more; with three prices, 2 gives the last one and 3 gives none.
std::optional<int> PriceAt(const std::vector<int>& prices, int index) {
    return index < std::ssize(prices) ? std::optional(prices[index]) : std::nullopt;
}

Snake::SnakePlayerController* RunningSnake() {
    const Snake::SnakePlayer* player = Resolve<PlayerService>().Player();
    return player ? player->SnakeController() : nullptr;
}

} // namespace

const Configs::UpgradesConfig& UIUpgradeView::Config() {
    return Resolve<ResourcesService>().UpgradesConfig();
}

void UIUpgradeView::OnEnable() {
    CoinsState().OnClick.Add(this, &UIUpgradeView::G_Upgrade);
    RewardedState().OnClick.Add(this, &UIUpgradeView::G_RewardUpgrade);
}

void UIUpgradeView::OnDisable() {
    CoinsState().OnClick.Remove(this);
    RewardedState().OnClick.Remove(this);
}

bool UIUpgradeView::HasMoney() const {
    const std::optional<int> price = Price();
    return price && TinyPlayerData::Coins() >= *price;
}

void UIUpgradeView::G_Upgrade() {
    // Copied before LevelUp, after which Price() speaks of the following level; the charge below
    // must use the old one.
    const std::optional<int> price = Price();
    if (!price) {
        return;
    }
    if (HasMoney()) {
        PlayFx();
        LevelUp();
        TinyPlayerData::AddCoins(-*price);
        UICoinDataView::Instance->OnCurrencyChanged_Handler(TinyPlayerData::Coins());
        Refresh();
        Resolve<VibrationService>().Vibrate(VibrationPlaceType::Upgrade);
        OnBought();
    }
    // Also reached when the coins fall short, and after the last level has hidden the row.
    NotifyClick();
}

void UIUpgradeView::G_RewardUpgrade() {
    AdsService& ads = Resolve<AdsService>();
    if (IsFullyUpgraded() || !ads.IsCanShowRewarded()) {
        return;
    }
    OnVideoRequested();
    // The level is raised only in the callback. No coins are taken and OnBought is skipped, so a
    // length level won this way does not call UpgradeEnemiesLength.
    ads.ShowRewarded(Placement(), Guard(this, [this] {
                         PlayFx();
                         LevelUp();
                         Refresh();
                         NotifyClick();
                     }));
}

void UIUpgradeView::Refresh() {
    if (const std::optional<int> price = Price()) {
        ShowOffer(*price);
    } else {
        Host().SetActive(false);
    }
}

void UIUpgradeView::OnVideoRequested() {
    TessivarSDK::MetricsCustomEvents::NotifyRewardedClick(Placement());
}

void UIUpgradeView::NotifyClick() const {
    if (OnClick) {
        OnClick();
    }
}

std::optional<int> UILengthUpgradeView::Price() const {
    // The offer is for the level after the stored one: with three entries, level 0 pays entry 1
    // and level 2 has nothing left.
    return PriceAt(Config().LengthUpgradePrice, TinyPlayerData::LengthLevel() + 1);
}

void UILengthUpgradeView::LevelUp() {
    TinyPlayerData::UpgradeLength();
    // The stored level rises in any case; the snake is changed on the spot only if one exists.
    if (const Snake::SnakePlayerController* snake = RunningSnake()) {
        snake->Level().ChangeSnakeLevel(false, 1, false);
    }
}

void UILengthUpgradeView::ShowOffer(int price) {
    WriteLabels(TinyPlayerData::LengthLevel() + 1, std::to_string(price));
}

void UILengthUpgradeView::OnBought() {
    if (Snake::SnakePlayerController* snake = RunningSnake()) {
        snake->PlayUpgradeEffect();
    }
    Resolve<EnemiesService>().UpgradeEnemiesLength(1);
}

std::optional<int> UIInComeUpgradeView::Price() const {
    const auto& levels = Config().RewardUpgradesValues;
    const int next = TinyPlayerData::InComeLevel() + 1;
    return next < std::ssize(levels) ? std::optional(levels[next].Price) : std::nullopt;
}

void UIInComeUpgradeView::LevelUp() {
    TinyPlayerData::UpgradeIncome();
}

void UIInComeUpgradeView::ShowOffer(int price) {
    WriteLabels(TinyPlayerData::InComeLevel() + 1, std::to_string(price));
}

void ProjectileUpgradeView::OnEnable() {
    UIUpgradeView::OnEnable();
    // A balance change can turn the coin look into the video look or back, so the row redraws at
    // each one while enabled.
    TinyPlayerData::OnCurrencyChanged.Add(this, [this](int) { Refresh(); });
}

void ProjectileUpgradeView::OnDisable() {
    UIUpgradeView::OnDisable();
    TinyPlayerData::OnCurrencyChanged.Remove(this);
}

std::optional<int> ProjectileUpgradeView::Price() const {
    // Counts start at 1, so the first purchase reads entry 0; three prices last through count 3,
    // and count 4 has none.
    return PriceAt(Prices(), Count() - 1);
}

void ProjectileUpgradeView::ShowOffer(int price) {
    WriteLabels(Count(), price == 0 ? Constants::Text::UI::FREE : std::to_string(price));
    // At a price of 100, 99 coins give the video look and 100 the coin look.
    if (HasMoney()) {
        SetCoinView();
    } else {
        SetRewardedView();
    }
}

int UIUpgradeDamageButton::Count() const {
    return TinyPlayerData::DamageUpgradesCount();
}

const std::vector<int>& UIUpgradeDamageButton::Prices() const {
    return Config().DamageUpgradesPrices;
}

void UIUpgradeDamageButton::LevelUp() {
    TinyPlayerData::SetDamageUpgradesCount(Count() + 1);
}

int UIUpgradeProjectilesCountButton::Count() const {
    return TinyPlayerData::ProjectilesBirfucationUpgradesCount();
}

const std::vector<int>& UIUpgradeProjectilesCountButton::Prices() const {
    return Config().ProjectilesCountUpgradesPrices;
}

void UIUpgradeProjectilesCountButton::LevelUp() {
    // Going from 1 to 2 moves Price() from entry 0 to entry 1 for the Refresh that follows.
    TinyPlayerData::SetProjectilesBirfucationUpgradesCount(Count() + 1);
}

} // namespace UI
