/*
 * Gives static access to the player's saved progress through small key objects that pair a
 * preference name with its default and range. Getters go to the store on each call and nothing is
 * cached in this class; setters write and, unless the key says otherwise, save. Arena upgrade
 * levels go through the settings in CrusherUpgradesConfig instead, and regrowth is worked out from
 * the saved level record. The component instance adds two reactions, to a scene change and to
 * quitting, and both concern the popup level.
 */
#include "framework/data/TinyPlayerData.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/status/CrusherLevelRecord.h"
#include "engine/core/Enum.h"
#include "engine/storage/Prefs.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/SceneMangerService.h"

#include <numeric>

namespace Infrastructure {

using namespace Engine;
using Configs::CrusherUpgradesConfig;

namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();

/// A saved whole number, and the range that it reads and writes within.
struct IntKey {
    // A view, not a copy: the text has to outlive the key, which a literal does and a temporary
    // does only until the end of its full expression.
    std::string_view name;
    int defaultValue = 0;
    int low = 0;
    int high = TinyPlayerData::MaxCount;
    // When false, the value waits in the store for the next Prefs::Save, whichever setter makes
    // it.
    bool isSavedAtOnce = true;

    // Clamping on read as well as on write covers values that were saved out of range; with the
    // default limits a stored -5 reads as 0.
    int Get() const { return Math::Clamp(Prefs::GetInt(name, defaultValue), low, high); }

    void Set(int value) const {
        Prefs::SetInt(name, Math::Clamp(value, low, high));
        if (isSavedAtOnce) {
            Prefs::Save();
        }
    }
};

struct BoolKey {
    std::string_view name;

    bool Get() const { return Prefs::GetInt(name) != 0; }
    // Goes through IntKey, so the flag is stored as 0 or 1 and saved at once; on read, any nonzero
    // number counts as true.
    void Set(bool value) const { IntKey{name}.Set(value ? 1 : 0); }
};

struct StringKey {
    std::string_view name;

    std::string Get() const { return Prefs::GetString(name); }

    void Set(const std::string& value) const {
        Prefs::SetString(name, value);
        Prefs::Save();
    }
};

// Stored less AdditionalTerm, so it may be negative. The key's spelling is that of the saves out there.
constexpr IntKey LevelIndexKey{.name = "CurrenLevelIndex", .low = -TinyPlayerData::MaxCount};
constexpr IntKey AdditionalTermKey{"AdditionalTerm"};
constexpr IntKey CurrentStyleIDKey{"CurrentStyleID"};
constexpr IntKey LevelLeftToNextStyleKey{.name = "LevelLeftToNextStyle",
                                         .defaultValue = TinyPlayerData::LevelsOfFirstStyle};
constexpr IntKey LengthLevelKey{"LengthLevel"};
constexpr IntKey InComeLevelKey{"InComeLevel"};
// The floor matters as well as the default: a missing key reads as 1, and so does a stored 0.
constexpr IntKey DamageUpgradesCountKey{
    .name = "DamageUpgradesCount", .defaultValue = 1, .low = 1, .isSavedAtOnce = false};
constexpr IntKey ProjectilesBirfucationUpgradesCountKey{
    .name = "ProjectilesBirfucationUpgradesCount", .defaultValue = 1, .low = 1, .isSavedAtOnce = false};
constexpr IntKey LastFinishPillarIndexKey{.name = "LastFinishPillarIndex", .isSavedAtOnce = false};
constexpr IntKey FinishCompleteCounterKey{.name = "FinishCompleteCounter", .isSavedAtOnce = false};
// The same preference as GetCurrency(CurrencyType::Coins), whose key is the enumerator's name, so
// both ways reach one balance and the two ranges have to match.
constexpr IntKey CoinsKey{.name = "Coins", .high = MaxInt};
constexpr IntKey SkinsPurchaseCounterKey{"SkinsPurchaseCounter"};
constexpr IntKey HatsPurchaseCounterKey{"HatsPurchaseCounter"};
constexpr IntKey BonesSoldCountKey{.name = "BonesSoldCount", .high = MaxInt};
constexpr IntKey LastCompletedMetaLevelKey{
    .name = "LastCompletedMetaLevel", .defaultValue = -1, .low = -1, .isSavedAtOnce = false};
// Reads as 0 when missing, yet may go down to -1, which OnApplicationQuit stores when the delay is
// 0.
constexpr IntKey LastLevelPopupShowedKey{.name = "LastLevelPopupShowed", .low = -1, .isSavedAtOnce = false};
constexpr IntKey DelayMenRegeneratedPopupShowInLevelsKey{"DelayMenRegeneratedPopupShowInLevels"};
constexpr IntKey NotificationRequestStatusKey{.name = "NotificationRequestStatus", .defaultValue = -1, .low = -1};
constexpr IntKey NotificationShowCounterKey{"NotificationShowCounter"};
constexpr BoolKey IsCrusherTutorialLabelShowedKey{"IsCrusherTutorialLabelShowed"};
constexpr BoolKey IsEnterMetaTutorialShowedKey{"IsEnterMetaTutorialShowed"};
constexpr BoolKey IsUpgradesTutorialShowedKey{"IsUpgradesTutorialShowed"};
constexpr BoolKey CanShowUpgradesTutorialKey{"CanShowUpgradesTutorial"};
constexpr BoolKey IsBackToCoreTutorialShowedKey{"IsBackToCoreTutorialShowed"};
constexpr BoolKey IsFirstCrusherChestOpenedKey{"IsFirstCrusherChestOpened"};
constexpr BoolKey IsRateUsShowedKey{"IsRateUsShowed"};
constexpr StringKey SelectedSkinNameKey{"SelectedSkinName"};
constexpr StringKey SelectedHatNameKey{"SelectedHatName"};
constexpr StringKey PurchasesJSONKey{"PurchasesJSON"};
constexpr StringKey SessionIdKey{"SessionId"};

std::string TutorialKey(int levelIndex) {
    return "IsTutorialCompleted_" + std::to_string(levelIndex);
}

} // namespace

void TinyPlayerData::OnCreate() {
    ServicesHubBase& hub = ServicesHubBase::Container();
    // The scene service is resolved only once the hub is ready; until then Subscribe waits for the
    // hub's event.
    if (hub.IsServicesInitialized()) {
        Subscribe();
    } else {
        hub.OnServicesInitialized.Add(this, &TinyPlayerData::Subscribe);
    }
}

void TinyPlayerData::Subscribe() {
    Resolve<SceneMangerService>().OnSceneChanged.Add(this, &TinyPlayerData::OnSceneChanged_Handler);
}

void TinyPlayerData::OnSceneChanged_Handler(GameType type) {
    // Reaching the arena makes the current runner level the popup's last one, so the distance that
    // OnApplicationQuit measures starts again from 0.
    if (type == GameType::Malvero) {
        SetLastLevelPopupShowed(CurrentLevelIndex());
    }
}

void TinyPlayerData::OnApplicationQuit() {
    const int delay = DelayMenRegeneratedPopupShowInLevels();
    if (CurrentLevelIndex() - LastLevelPopupShowed() >= delay) {
        SetLastLevelPopupShowed(delay - 1);
    }
}

int TinyPlayerData::CurrentLevelIndex() {
    // Both terms lie within a million of zero, so the sum cannot overflow before it is clamped.
    return Math::Clamp(LevelIndexKey.Get() + AdditionalTerm(), 0, MaxCount);
}

void TinyPlayerData::SetCurrentLevelIndex(int value) {
    // Takes the skipped entries off first, since the getter adds them back. With 3 skipped, level
    // 10 is stored as 7 and level 2 as -1, which is why the key admits negatives.
    LevelIndexKey.Set(Math::SaturatingAdd(value, -AdditionalTerm()));
}

bool TinyPlayerData::GetTutorialLevelComplete(int levelIndex) {
    // The key views a temporary string that lives until this statement ends, so the BoolKey must
    // not be kept in a variable.
    return BoolKey{TutorialKey(levelIndex)}.Get();
}

void TinyPlayerData::SetTutorialLevelComplete(int levelIndex, bool isComplete) {
    BoolKey{TutorialKey(levelIndex)}.Set(isComplete);
}

void TinyPlayerData::UpgradeLength() {
    // At MaxCount the write clamps the sum, so the level stays put, and the event still goes out
    // with the level as read back.
    SetLengthLevel(LengthLevel() + 1);
    OnLengthUpgraded.Raise(LengthLevel());
}

void TinyPlayerData::UpgradeIncome() {
    SetInComeLevel(InComeLevel() + 1);
    OnIncomeUpgraded.Raise(InComeLevel());
}

void TinyPlayerData::AddCoins(int amount) {
    // Saturates rather than wraps, and taking away more than the balance leaves 0 because SetCoins
    // clamps: 30 coins and an amount of -50 give 0.
    SetCoins(Math::SaturatingAdd(Coins(), amount));
    // OnAnyCurrencyChanged stays silent here, although GetCurrency(CurrencyType::Coins) reads the
    // same balance; a listener that needs both routes has to join both events.
    OnCurrencyChanged.Raise(Coins());
}

int TinyPlayerData::GetCurrency(CurrencyType type) {
    return IntKey{.name = EnumName(type), .high = MaxInt}.Get();
}

void TinyPlayerData::SetCurrency(CurrencyType type, int value) {
    IntKey{.name = EnumName(type), .high = MaxInt}.Set(value);
    // Reads the balance back, so listeners get the clamped amount: setting -5 reports 0.
    OnAnyCurrencyChanged.Raise(type, GetCurrency(type));
}

void TinyPlayerData::AddCurrency(CurrencyType type, int amount) {
    SetCurrency(type, Math::SaturatingAdd(GetCurrency(type), amount));
}

int TinyPlayerData::GetBones() {
    return GetCurrency(CurrencyType::Bones);
}

int TinyPlayerData::GetLevel(CrusherUpgrades kind) {
    return CrusherUpgradesConfig::GetSetting(kind).CurrentLevel();
}

void TinyPlayerData::SetLevel(CrusherUpgrades kind, int value) {
    // The setting saves and tells its own listeners first; OnCrusherUpgraded follows once the new
    // level can be read, and carries the kind rather than the level.
    CrusherUpgradesConfig::GetSetting(kind).SetCurrentLevel(value);
    OnCrusherUpgraded.Raise(kind);
}

void TinyPlayerData::AddLevel(CrusherUpgrades kind, int amount) {
    SetLevel(kind, Math::SaturatingAdd(GetLevel(kind), amount));
}

float TinyPlayerData::GetPercentOfSpawnedEnemies() {
    // Without a record, or with no durations in it, there is nothing to measure and the answer is
    // 0.
    const std::optional<Crusher::CrusherLevelRecord> record = Crusher::CrusherLevelRecord::Read();
    if (!record || record->SpawnEnemiesDuration.empty()) {
        return 0.0f;
    }
    const std::int64_t alive = std::accumulate(record->AliveCount.begin(), record->AliveCount.end(), std::int64_t{0});
    // A first duration of 0 with nobody alive reads as not regrown; without this test the loop
    // would count that entry as full.
    if (record->SpawnEnemiesDuration.front() == 0.0f && alive < 1) {
        return 0.0f;
    }
    const double elapsed = record->ElapsedSeconds();
    double refilled = 0.0;
    for (const float duration : record->SpawnEnemiesDuration) {
        // Each entry adds its elapsed share, at most 1. For an elapsed time of 0 or more, a
        // duration of 0 takes the first branch and so is not used as a divisor.
        refilled += elapsed >= duration ? 1.0 : elapsed / duration;
    }
    // The sum is shared among the buildings: with 20 seconds elapsed, durations of 10 and 40 and
    // two building states, (1 + 0.5) / 2 gives 0.75.
    return static_cast<float>(refilled / static_cast<double>(record->BuildingStates.size()));
}

std::optional<std::string> TinyPlayerData::SessionId() {
    return Prefs::HasKey(SessionIdKey.name) ? std::optional(SessionIdKey.Get()) : std::nullopt;
}

void TinyPlayerData::SetSessionId(const std::optional<std::string>& value) {
    if (value) {
        SessionIdKey.Set(*value);
    } else {
        // Clearing removes the key rather than blanking it, because SessionId tells a missing id
        // from an empty one by HasKey.
        Prefs::DeleteKey(SessionIdKey.name);
        Prefs::Save();
    }
}

int TinyPlayerData::AdditionalTerm() {
    return AdditionalTermKey.Get();
}

void TinyPlayerData::SetAdditionalTerm(int value) {
    // Also shifts CurrentLevelIndex, whose stored part stays as it was: with 7 stored, raising the
    // term from 3 to 4 moves the level from 10 to 11. To keep the level, set the index again after
    // the term.
    AdditionalTermKey.Set(value);
}

int TinyPlayerData::CurrentStyleID() {
    return CurrentStyleIDKey.Get();
}

void TinyPlayerData::SetCurrentStyleID(int value) {
    CurrentStyleIDKey.Set(value);
}

int TinyPlayerData::LevelLeftToNextStyle() {
    return LevelLeftToNextStyleKey.Get();
}

void TinyPlayerData::SetLevelLeftToNextStyle(int value) {
    LevelLeftToNextStyleKey.Set(value);
}

int TinyPlayerData::LengthLevel() {
    return LengthLevelKey.Get();
}

void TinyPlayerData::SetLengthLevel(int value) {
    LengthLevelKey.Set(value);
}

int TinyPlayerData::InComeLevel() {
    return InComeLevelKey.Get();
}

void TinyPlayerData::SetInComeLevel(int value) {
    InComeLevelKey.Set(value);
}

int TinyPlayerData::DamageUpgradesCount() {
    return DamageUpgradesCountKey.Get();
}

void TinyPlayerData::SetDamageUpgradesCount(int value) {
    DamageUpgradesCountKey.Set(value);
}

int TinyPlayerData::ProjectilesBirfucationUpgradesCount() {
    return ProjectilesBirfucationUpgradesCountKey.Get();
}

void TinyPlayerData::SetProjectilesBirfucationUpgradesCount(int value) {
    ProjectilesBirfucationUpgradesCountKey.Set(value);
}

int TinyPlayerData::LastFinishPillarIndex() {
    return LastFinishPillarIndexKey.Get();
}

void TinyPlayerData::SetLastFinishPillarIndex(int value) {
    LastFinishPillarIndexKey.Set(value);
}

int TinyPlayerData::FinishCompleteCounter() {
    return FinishCompleteCounterKey.Get();
}

void TinyPlayerData::SetFinishCompleteCounter(int value) {
    FinishCompleteCounterKey.Set(value);
}

int TinyPlayerData::Coins() {
    return CoinsKey.Get();
}

void TinyPlayerData::SetCoins(int value) {
    CoinsKey.Set(value);
}

int TinyPlayerData::SkinsPurchaseCounter() {
    return SkinsPurchaseCounterKey.Get();
}

void TinyPlayerData::SetSkinsPurchaseCounter(int value) {
    SkinsPurchaseCounterKey.Set(value);
}

int TinyPlayerData::HatsPurchaseCounter() {
    return HatsPurchaseCounterKey.Get();
}

void TinyPlayerData::SetHatsPurchaseCounter(int value) {
    HatsPurchaseCounterKey.Set(value);
}

int TinyPlayerData::BonesSoldCount() {
    return BonesSoldCountKey.Get();
}

void TinyPlayerData::SetBonesSoldCount(int value) {
    BonesSoldCountKey.Set(value);
    // Reads the count back, so listeners receive the clamped number.
    OnBonesCountChanged.Raise(BonesSoldCount());
}

int TinyPlayerData::LastCompletedMetaLevel() {
    return LastCompletedMetaLevelKey.Get();
}

void TinyPlayerData::SetLastCompletedMetaLevel(int value) {
    LastCompletedMetaLevelKey.Set(value);
}

int TinyPlayerData::LastLevelPopupShowed() {
    return LastLevelPopupShowedKey.Get();
}

void TinyPlayerData::SetLastLevelPopupShowed(int value) {
    LastLevelPopupShowedKey.Set(value);
}

int TinyPlayerData::DelayMenRegeneratedPopupShowInLevels() {
    return DelayMenRegeneratedPopupShowInLevelsKey.Get();
}

void TinyPlayerData::SetDelayMenRegeneratedPopupShowInLevels(int value) {
    DelayMenRegeneratedPopupShowInLevelsKey.Set(value);
}

int TinyPlayerData::NotificationRequestStatus() {
    return NotificationRequestStatusKey.Get();
}

void TinyPlayerData::SetNotificationRequestStatus(int value) {
    // Anything below -1 becomes -1 and so reads as never asked.
    NotificationRequestStatusKey.Set(value);
}

int TinyPlayerData::NotificationShowCounter() {
    return NotificationShowCounterKey.Get();
}

void TinyPlayerData::SetNotificationShowCounter(int value) {
    NotificationShowCounterKey.Set(value);
}

bool TinyPlayerData::IsCrusherTutorialLabelShowed() {
    return IsCrusherTutorialLabelShowedKey.Get();
}

void TinyPlayerData::SetIsCrusherTutorialLabelShowed(bool value) {
    IsCrusherTutorialLabelShowedKey.Set(value);
}

bool TinyPlayerData::IsEnterMetaTutorialShowed() {
    return IsEnterMetaTutorialShowedKey.Get();
}

void TinyPlayerData::SetIsEnterMetaTutorialShowed(bool value) {
    IsEnterMetaTutorialShowedKey.Set(value);
}

bool TinyPlayerData::IsUpgradesTutorialShowed() {
    return IsUpgradesTutorialShowedKey.Get();
}

void TinyPlayerData::SetIsUpgradesTutorialShowed(bool value) {
    IsUpgradesTutorialShowedKey.Set(value);
}

bool TinyPlayerData::CanShowUpgradesTutorial() {
    return CanShowUpgradesTutorialKey.Get();
}

void TinyPlayerData::SetCanShowUpgradesTutorial(bool value) {
    CanShowUpgradesTutorialKey.Set(value);
}

bool TinyPlayerData::IsBackToCoreTutorialShowed() {
    return IsBackToCoreTutorialShowedKey.Get();
}

void TinyPlayerData::SetIsBackToCoreTutorialShowed(bool value) {
    IsBackToCoreTutorialShowedKey.Set(value);
}

bool TinyPlayerData::IsFirstCrusherChestOpened() {
    return IsFirstCrusherChestOpenedKey.Get();
}

void TinyPlayerData::SetIsFirstCrusherChestOpened(bool value) {
    IsFirstCrusherChestOpenedKey.Set(value);
}

bool TinyPlayerData::IsRateUsShowed() {
    return IsRateUsShowedKey.Get();
}

void TinyPlayerData::SetIsRateUsShowed(bool value) {
    IsRateUsShowedKey.Set(value);
}

std::string TinyPlayerData::SelectedSkinName() {
    return SelectedSkinNameKey.Get();
}

void TinyPlayerData::SetSelectedSkinName(const std::string& value) {
    SelectedSkinNameKey.Set(value);
}

std::string TinyPlayerData::SelectedHatName() {
    return SelectedHatNameKey.Get();
}

void TinyPlayerData::SetSelectedHatName(const std::string& value) {
    // An empty name is stored like any other; the key is kept, not deleted.
    SelectedHatNameKey.Set(value);
}

std::string TinyPlayerData::PurchasesJSON() {
    return PurchasesJSONKey.Get();
}

void TinyPlayerData::SetPurchasesJSON(const std::string& value) {
    PurchasesJSONKey.Set(value);
}

} // namespace Infrastructure
