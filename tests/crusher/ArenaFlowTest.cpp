/*
 * Plays through the arena as a player would: selling, upgrading, following arrows, moving on,
 * losing and changing scenes. Most tests set up a small arena and stored values first, launch, and
 * then walk the snake to a point. Presets and patches come before the launch so that the game
 * starts from them. Results are read from the stored player data, the scene and the log.
 */
#include "crusher/ArenaTest.h"

#include "crusher/arrows/ArrowMediator.h"
#include "crusher/arrows/ArrowToClosestEnemy.h"
#include "crusher/arrows/ObjectiveArrows.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/economy/CrusherSellBonesPoint.h"
#include "crusher/economy/CrusherUpgradesPoint.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/screens/CrusherUICompleteLevelPopup.h"
#include "engine/scene/Scenes.h"
#include "framework/data/TinyPlayerData.h"
#include "ui/hints/ScreenHints.h"

namespace Testing {

using namespace Crusher;
using namespace Engine;
using namespace Infrastructure;
using Configs::CrusherUpgradesConfig;

namespace {

// A spot away from the sell and upgrade points; going there ends a visit to either.
constexpr Vector3 OpenGround{8, 0, 12};

int Gems() {
    return TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins);
}

} // namespace

using ArenaFlowTest = ArenaTest;

TEST_F(ArenaFlowTest, SellsInAtMostTwelveStepsAndKeepsWhatWasSoldOnLeaving) {
    Patch("Prefabs/Arena/Base/SellPoint", R"({"CrusherSellBonesPoint": {"bonePrice": 3}})");
    UseArena(HouseAndYard);
    LaunchRun();
    int steps = 0;
    // Each change of the gem balance counts as one selling step; changes to bones are ignored.
    TinyPlayerData::OnAnyCurrencyChanged.Add(
        &owner, [&](CurrencyType type, int) { steps += type == CurrencyType::CrusherCoins ? 1 : 0; });
    // The counts fit a step of a twelfth of the bones, rounded up. 13 bones go 2 at a time, six
    // times, and then 1, which makes 7 steps; 100 go 9 at a time, eleven times, and then 1, which
    // makes 12.
    for (const auto& [bones, expectedSteps] : {std::pair{1, 1}, {12, 12}, {13, 7}, {100, 12}}) {
        GoTo(OpenGround);
        // Set while away from the point, so the whole sale happens after the counter is reset.
        TinyPlayerData::SetCurrency(CurrencyType::Bones, bones);
        const int before = Gems();
        steps = 0;
        GoTo(*Level().SellBonesPoint());
        ASSERT_TRUE(StepUntil([] { return TinyPlayerData::GetBones() == 0; }));
        EXPECT_EQ(steps, expectedSteps);
        EXPECT_EQ(Gems(), before + bones * 3);
    }

    GoTo(OpenGround);
    // 24 bones make a step of 2, so leaving after one step keeps 22 and pays 2 * 3 gems.
    TinyPlayerData::SetCurrency(CurrencyType::Bones, 24);
    const int before = Gems();
    GoTo(*Level().SellBonesPoint());
    GoTo(OpenGround);
    // Time for further steps, to show that the sale stopped on leaving.
    StepSeconds(3);
    EXPECT_EQ(TinyPlayerData::GetBones(), 22);
    EXPECT_EQ(Gems(), before + 2 * 3);
}

TEST_F(ArenaFlowTest, UpgradesCostGemsOrAVideo) {
    UseArena(HouseAndYard);
    LaunchRun();
    // One gem more than the price, so the purchase leaves exactly 1 and a wrong charge shows.
    TinyPlayerData::SetCurrency(CurrencyType::CrusherCoins,
                                CrusherUpgradesConfig::GetPrice(CrusherUpgrades::Speed) + 1);
    GoTo(*Level().UpgradesPoint());
    // Arriving is not enough; the popup opens after the snake has stayed for a while.
    EXPECT_FALSE(IsPopupShown("CRUSHER_UPGRADES"));
    StepSeconds(2);
    Tap("UpgradeSpeed");
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(Game().CanPress("UpgradeSpeed"));
    Tap("VideoSpeed");
    // Cuts the supply after the video was chosen: this one still pays out, but the next opening
    // finds none.
    Run("ads none");
    WatchAd();
    Step(5);
    // One level came from gems and one from the video, which left the gem untouched.
    EXPECT_EQ(TinyPlayerData::GetLevel(CrusherUpgrades::Speed), 2);
    EXPECT_EQ(Gems(), 1);

    // A row that opens without a video gets its button when one arrives.
    GoTo(OpenGround);
    EXPECT_FALSE(IsPopupShown("CRUSHER_UPGRADES"));
    GoTo(*Level().UpgradesPoint());
    StepSeconds(2);
    EXPECT_FALSE(Game().CanPress("VideoSpeed"));
    Run("ads fill");
    EXPECT_TRUE(StepUntil([&] { return Game().CanPress("VideoSpeed"); }));
}

TEST_F(ArenaFlowTest, OneArrowShowsAndTheOthersWait) {
    UseArena(HouseAndYard);
    Preset("UpgradeLevel_Capacity", 1);
    LaunchRun();
    // Collects the arrows on show, so comparing with a list of one also proves that no other is
    // visible.
    const auto shown = [] {
        std::vector<AbstractArrow*> arrows = Scenes::FindAll<AbstractArrow>();
        std::erase_if(arrows, [](const AbstractArrow* arrow) { return !arrow->IsShowing(); });
        return arrows;
    };
    using Arrows = std::vector<AbstractArrow*>;
    ArrowMediator::Request<ArrowToClosestEnemy>();
    // Full bones bring up the selling arrow without a request, and it goes ahead of the two
    // requested ones.
    TinyPlayerData::SetCurrency(CurrencyType::Bones, CrusherUpgradesConfig::CurrentCapacity());
    ArrowMediator::Request<ArrowToNextLevel>();
    EXPECT_EQ(shown(), Arrows{ArrowToSellBonesZone::Instance});
    // One bone below capacity withdraws the selling arrow, and the closest enemy comes before the
    // next level.
    TinyPlayerData::AddCurrency(CurrencyType::Bones, -1);
    EXPECT_EQ(shown(), Arrows{ArrowToClosestEnemy::Instance});
    EXPECT_TRUE(ArrowToNextLevel::Instance->IsWaitingForShow);
    // Dismissed while waiting, so it must not appear when the shown arrow goes next.
    ArrowMediator::Dismiss<ArrowToNextLevel>();
    ArrowMediator::Dismiss<ArrowToClosestEnemy>();
    EXPECT_EQ(shown(), Arrows{});
}

TEST_F(ArenaFlowTest, MovesOnOnceAndKeepsTheSnakeEvenBeforeTheNextArenaHasLoaded) {
    UseArena(HouseAndYard);
    // The second listed arena cannot be loaded, which forces the move to go on without it.
    Patch("Configs/BaseCrusherLevels", R"({"levels": ["Test/Arena", "Test/Missing"]})");
    LaunchRun();
    // Kept to prove that the same snake carries over, not a new one in its place.
    const Ref player = &Player();
    for (const int arena : {1, 2}) {
        EatEverything();
        GoTo(*Level().NextLevelPoint());
        Tap("NextArena");
        // A second press right after the tap; the arena number below would be one too high if it
        // counted.
        Scenes::Find<CrusherUICompleteLevelPopup>()->OnButton();
        WaitForState("CrusherMainMenuState");
        EXPECT_EQ(State()["arena"].AsNumber(), arena);
        EXPECT_EQ(Status().EatenCount(), 0);
        EXPECT_FALSE(Level().NextLevelPoint()->IsShown());
        EXPECT_EQ(&Player(), player.Get());
        Hold();
        Run("up");
    }
    EXPECT_EQ(log.Count("Next level prefab reference is not valid"), 1);
    EXPECT_EQ(log.Count("Level prefab is not loaded"), 1);
    // These errors were provoked on purpose, so they are taken out of the log once counted.
    log.TakeErrors();
}

TEST_F(ArenaFlowTest, ALossRestartsTheScene) {
    UseArena(HouseAndYard);
    LaunchRun();
    const Ref player = &Player();
    Player().SnakeController().Slice(1);
    WaitForPanel("LEVEL_FAILED_PANEL");
    Tap("Restart");
    WaitForState("CrusherMainMenuState");
    // The old snake is gone with its scene, unlike on a move to the next arena, where it is kept.
    EXPECT_FALSE(player);
    EXPECT_EQ(State()["snake"]["level"].AsNumber(), 1);
}

TEST_F(ArenaFlowTest, ANewPlayerIsLedThroughTheFirstShippedArena) {
    // With this index the menu points a new player to the arena. No test arena is set, so the
    // shipped one is played.
    Preset("CurrenLevelIndex", 8);
    Launch();
    EXPECT_TRUE(Scenes::Find<UI::EnterMetaTutorialLabel>()->IsShowing());
    Tap("ToArena");
    WaitForState("CrusherMainMenuState");
    EXPECT_TRUE(TutorialArrowToEatItLabel::Instance->IsShowing());

    Run("play 1");
    EXPECT_EQ(State()["arena"].AsNumber(), 1);
    // These flags are stored along the way, so each one shows that its step of the tutorial was
    // reached.
    EXPECT_TRUE(TinyPlayerData::IsCrusherTutorialLabelShowed());
    EXPECT_TRUE(TinyPlayerData::IsUpgradesTutorialShowed());
    EXPECT_TRUE(TinyPlayerData::IsBackToCoreTutorialShowed());
    EXPECT_TRUE(TinyPlayerData::IsFirstCrusherChestOpened());
    EXPECT_FALSE(Player().Satellites().empty());
}

TEST_F(ArenaFlowTest, SwitchingScenesLeavesNothingBehindAndReportsTheStartOnce) {
    UseArena(HouseAndYard);
    Preset("CurrenLevelIndex", 8);
    // Marks the introduction as seen, so it takes no part in the visits below.
    Preset("IsEnterMetaTutorialShowed", 1);
    Preset("UpgradeLevel_Capacity", 2);
    Launch();
    std::vector<int> objectCounts;
    for (int visit = 0; visit < 3; ++visit) {
        Tap("ToArena");
        WaitForState("CrusherMainMenuState");
        Hold();
        // Moving the finger starts each visit's run, which gives the start event a chance to be
        // logged again.
        Run("move 540 1200");
        StepSeconds(0.5f);
        Run("up");
        Tap("ToRunner");
        WaitForState("MainMenuState");
        // Counted in the same state after each round trip. The first count follows a visit too, so
        // objects made once and kept do not matter, while a leak grows the later counts.
        objectCounts.push_back(Scenes::ObjectCount());
    }
    EXPECT_EQ(objectCounts, std::vector(3, objectCounts[0]));
    EXPECT_EQ(log.Count("meta_start_level level: 1"), 1);
}

} // namespace Testing
