#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/data/GameEnums.h"

#include <optional>
#include <string>

namespace Infrastructure {

/// The player's saved progress, one preference key a property. Whatever the store holds, a getter returns a usable
/// value: counts and balances are never negative, and sums saturate. Setters save at once unless they say otherwise.
///
/// One of these components stands in each scene, after the start-up object, to hear of scene changes and of quitting.
class TinyPlayerData final : public Engine::Component {
public:
    /// The most that an index or a count of upgrades reads as, which leaves room for arithmetic on it.
    static constexpr int MaxCount = 1'000'000;
    /// What LevelLeftToNextStyle starts from.
    static constexpr int LevelsOfFirstStyle = 5;

    /// The new coin balance. Raised by AddCoins only.
    static inline Engine::Event<int> OnCurrencyChanged;
    /// Raised by SetCurrency and AddCurrency only.
    static inline Engine::Event<CurrencyType, int> OnAnyCurrencyChanged;
    /// The new BonesSoldCount.
    static inline Engine::Event<int> OnBonesCountChanged;
    static inline Engine::Event<CrusherUpgrades> OnCrusherUpgraded;
    static inline Engine::Event<int> OnLengthUpgraded;
    static inline Engine::Event<int> OnIncomeUpgraded;

    /// The runner level in play, counting the empty entries that were skipped.
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int value);
    /// How many empty level entries were skipped.
    static int AdditionalTerm();
    static void SetAdditionalTerm(int value);
    static int CurrentStyleID();
    static void SetCurrentStyleID(int value);
    static int LevelLeftToNextStyle();
    static void SetLevelLeftToNextStyle(int value);
    static bool GetTutorialLevelComplete(int levelIndex);
    static void SetTutorialLevelComplete(int levelIndex, bool isComplete);

    static int LengthLevel();
    static void SetLengthLevel(int value);
    static void UpgradeLength();
    static int InComeLevel();
    static void SetInComeLevel(int value);
    static void UpgradeIncome();

    /// At least 1. These four reach the disk with the next save.
    static int DamageUpgradesCount();
    static void SetDamageUpgradesCount(int value);
    /// At least 1.
    static int ProjectilesBirfucationUpgradesCount();
    static void SetProjectilesBirfucationUpgradesCount(int value);
    static int LastFinishPillarIndex();
    static void SetLastFinishPillarIndex(int value);
    static int FinishCompleteCounter();
    static void SetFinishCompleteCounter(int value);

    static int Coins();
    /// Raises no event.
    static void SetCoins(int value);
    static void AddCoins(int amount);
    static int GetCurrency(CurrencyType type);
    static void SetCurrency(CurrencyType type, int value);
    static void AddCurrency(CurrencyType type, int amount);
    static int GetBones();

    static std::string SelectedSkinName();
    static void SetSelectedSkinName(const std::string& value);
    /// Empty for no hat.
    static std::string SelectedHatName();
    static void SetSelectedHatName(const std::string& value);
    static std::string PurchasesJSON();
    static void SetPurchasesJSON(const std::string& value);
    static int SkinsPurchaseCounter();
    static void SetSkinsPurchaseCounter(int value);
    static int HatsPurchaseCounter();
    static void SetHatsPurchaseCounter(int value);

    static bool IsCrusherTutorialLabelShowed();
    static void SetIsCrusherTutorialLabelShowed(bool value);
    static bool IsEnterMetaTutorialShowed();
    static void SetIsEnterMetaTutorialShowed(bool value);
    static bool IsUpgradesTutorialShowed();
    static void SetIsUpgradesTutorialShowed(bool value);
    static bool CanShowUpgradesTutorial();
    static void SetCanShowUpgradesTutorial(bool value);
    static bool IsBackToCoreTutorialShowed();
    static void SetIsBackToCoreTutorialShowed(bool value);
    static bool IsFirstCrusherChestOpened();
    static void SetIsFirstCrusherChestOpened(bool value);
    static int BonesSoldCount();
    static void SetBonesSoldCount(int value);
    /// The arena whose start was reported last; -1 for none. Reaches the disk with the next save.
    static int LastCompletedMetaLevel();
    static void SetLastCompletedMetaLevel(int value);

    /// The level of an arena upgrade.
    static int GetLevel(CrusherUpgrades kind);
    static void SetLevel(CrusherUpgrades kind, int value);
    static void AddLevel(CrusherUpgrades kind, int amount);
    /// How far the arena has regrown since the player left it, from 0 to 1.
    static float GetPercentOfSpawnedEnemies();

    /// The runner level at which the regeneration popup was last shown. Reaches the disk with the next save.
    static int LastLevelPopupShowed();
    static void SetLastLevelPopupShowed(int value);
    static int DelayMenRegeneratedPopupShowInLevels();
    static void SetDelayMenRegeneratedPopupShowInLevels(int value);

    /// -1 when never asked, else the platform's permission status.
    static int NotificationRequestStatus();
    static void SetNotificationRequestStatus(int value);
    static int NotificationShowCounter();
    static void SetNotificationShowCounter(int value);
    static std::optional<std::string> SessionId();
    static void SetSessionId(const std::optional<std::string>& value);
    static bool IsRateUsShowed();
    static void SetIsRateUsShowed(bool value);

private:
    void OnCreate() override;
    void OnApplicationQuit() override;
    void Subscribe();
    void OnSceneChanged_Handler(GameType type);
};

} // namespace Infrastructure
