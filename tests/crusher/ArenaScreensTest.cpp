/*
 * Checks what the arena shows around play: interstitials, the camera, the capacity bar, a building
 * hint and the complete panel. Each test patches or presets the values it depends on, launches a
 * small arena, triggers one change and reads the result from the scene, the log or the stored
 * data.
 */
#include "crusher/ArenaTest.h"

#include "crusher/arrows/ObjectiveArrows.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/economy/CrusherSellBonesPoint.h"
#include "crusher/economy/CrusherUpgradesPoint.h"
#include "crusher/hud/CapacityBar.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "framework/configs/UpgradesConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/screens/ScreenService.h"

namespace Testing {

using namespace Crusher;
using namespace Engine;
using namespace Infrastructure;

namespace {

constexpr Vector3 OpenGround{8, 0, 12};

}

using ArenaScreensTest = ArenaTest;

TEST_F(ArenaScreensTest, InterstitialsComeOnLeavingThePointsAndBetweenArenas) {
    UseArena(HouseAndYard);
    // The delay of 40 seconds is why the waits below last 45; a shorter wait would leave the next
    // ad blocked by the previous one.
    PatchConfig(R"({"adsConfig": {"enableAfterLevel": 0, "metaDelayBetweenInterstitials": 40}})");
    LaunchRun();
    // Watches the ad first and then looks for its placement in the log, so an ad from another
    // source does not pass.
    const auto expectAd = [&](const std::string& placement) {
        WatchAd();
        EXPECT_GT(log.Count(placement), 0) << placement;
    };
    const std::pair<const Component*, std::string> points[] = {{Level().SellBonesPoint(), "meta_sell_leave"},
                                                               {Level().UpgradesPoint(), "meta_upgrade_leave"}};
    for (const auto& [point, placement] : points) {
        GoTo(*point);
        // The wait is spent standing at the point, so leaving it is what brings the ad.
        StepSeconds(45);
        GoTo(OpenGround);
        expectAd(placement);
        // Play has to be back before the snake can walk to the next point.
        WaitForPanel("GAMEPLAY_PANEL");
    }

    EatEverything();
    GoTo(*Level().NextLevelPoint());
    // The ad for the last point was moments ago, so the delay has to pass again.
    StepSeconds(45);
    Tap("NextArena");
    expectAd("meta_complete_level");
    WaitForState("CrusherMainMenuState");
}

TEST_F(ArenaScreensTest, TheCameraAndTheCapacityBarFollowTheCapacityLevel) {
    UseArena(HouseAndYard);
    // Height runs from 10 at level 0 to 20 at level 10, so level 5 gives 15 and level 6 gives 16.
    Patch("Configs/Cameras/Arena", R"({"minLevel": 0, "maxLevel": 10,
                                       "offsetForMinLevel": [0, 10, -10], "offsetForMaxLevel": [0, 20, -10]})");
    Preset("UpgradeLevel_Capacity", 5);
    LaunchRun();
    EXPECT_TRUE(Near(Level().LevelCamera().FollowOffset(), {0, 15, -10}));
    const auto& line = CapacityBar::Instance->Host().Find("MaxLine")->RequireComponent<RectTransform>();
    const auto& fill = CapacityBar::Instance->Host().Find("Fill")->RequireComponent<RectTransform>();
    // Kept as a number, because the line itself moves when the level changes.
    const float lineBefore = line.AnchoredPosition().y;

    TinyPlayerData::AddLevel(CrusherUpgrades::Capacity, 1);
    // Has to follow the level change: the capacity is read at the new level, so the bar is exactly
    // full.
    TinyPlayerData::SetCurrency(CurrencyType::Bones, Configs::CrusherUpgradesConfig::CurrentCapacity());
    // The camera and the bar need time to settle, hence the looser tolerance below.
    StepSeconds(2);
    EXPECT_TRUE(Near(Level().LevelCamera().FollowOffset(), {0, 16, -10}, 0.05f));
    EXPECT_GT(line.AnchoredPosition().y, lineBefore);
    // A full bar reaches exactly up to the line.
    EXPECT_NEAR(fill.Height(), line.AnchoredPosition().y, 0.01f);
}

TEST_F(ArenaScreensTest, TheHintOnAnExhaustedBuildingLastsUntilItIsDestroyed) {
    // The text starts with a comma because it continues the arena's list of parts.
    UseArena(HouseAndYard + R"(, {"DestroyBuildingTutorialLabel": {"building": "House"}})");
    LaunchRun();
    for (const BuildingState state : {BuildingState::Default, BuildingState::Exhousted, BuildingState::Destroyed}) {
        Level().SpawnBuildings[0]->SetState(state, false);
        Step(2);
        // Checked in all three states, so the hint must be absent before exhaustion and gone again
        // after destruction.
        EXPECT_EQ(ArrowToDestroyableBuilding::Instance->IsShowing(), state == BuildingState::Exhousted);
    }
}

TEST_F(ArenaScreensTest, TheCompletePanelPaysCoinsOnly) {
    UseArena(HouseAndYard);
    LaunchRun();
    // Opens the panel directly, without finishing the arena, so no other income mixes into the
    // balances.
    Resolve<ScreenService>().ShowPanelByType(UI::UIPanelType::LEVEL_COMPLETE_PANEL);
    Tap("NoThanks");
    WaitForState("CrusherMainMenuState");
    // Declining the offer pays the first reward in coins and leaves the gems at zero.
    EXPECT_EQ(TinyPlayerData::Coins(), Resolve<ResourcesService>().UpgradesConfig().RewardUpgradesValues[0].Reward);
    EXPECT_EQ(TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins), 0);
}

} // namespace Testing
