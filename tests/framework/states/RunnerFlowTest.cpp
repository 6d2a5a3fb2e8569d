/*
 * Follows the game through its states, from the consent screen over menu, run and result to a
 * scene change or a quit, and checks what is saved on the way. The tests preset saved values,
 * launch, act by taps and whole runs, and wait for a named state or panel before they look. An
 * empty state name means that no state has been entered yet.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/SceneMangerService.h"
#include "framework/routines/CoroutineRunnerService.h"
#include "framework/startup/GameSceneReferences.h"
#include "sdk/Tessivar.h"
#include "sdk/ads/AdsService.h"
#include "sdk/review/RateUsService.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using namespace Infrastructure;

class RunnerFlow : public Testing::GameTest {
protected:
    // Runs before every test body, so the level is in place whenever a test starts the game.
    RunnerFlow() { UseLevel(); }
};

// Never ends by itself, so its count stands still only once its runner has stopped it. The counter
// must outlive the routine, as it is written through the pointer on every frame.
Routine Coroutine_Count(int* frames) {
    while (true) {
        ++*frames;
        co_await NextFrame();
    }
}

TEST_F(RunnerFlow, TheFirstStartWaitsForConsentBehindTheLoadingScreen) {
    Preset("TessivarGDPR", 0);
    // Start is used here because the menu cannot be reached before the consent is given.
    Start();
    StepSeconds(3);
    EXPECT_EQ(StateName(), "");
    EXPECT_TRUE(GameSceneReferences::LoadingCanvas().IsActiveSelf());

    Tap("AcceptConsent");
    WaitForState("MainMenuState");
    EXPECT_FALSE(GameSceneReferences::LoadingCanvas().IsActiveSelf());
    EXPECT_EQ(Panel(), "MAIN_MENU_PANEL");
}

TEST_F(RunnerFlow, AsksToSendNotificationsOnlyWhenNeverAskedOrDenied) {
    for (const int status : {-1, 0, 1, 2, 3}) {
        Preset("NotificationRequestStatus", status);
        Launch();
        // Only -1 and 2 lead to a request and end as 1; 0, 1 and 3 must come back unchanged.
        EXPECT_EQ(TinyPlayerData::NotificationRequestStatus(), status == -1 || status == 2 ? 1 : status) << status;
    }
}

TEST_F(RunnerFlow, ANewSceneKeepsTheSharedObjectsButNotTheOldRoutines) {
    Launch();
    int frames = 0;
    Resolve<ICoroutineRunnerService>().StartCoroutine(Coroutine_Count(&frames));
    Resolve<SceneMangerService>().LoadScene(GameType::Zanthor);
    // The state name turns empty while the scenes change. The count is taken at that point and
    // compared once the new menu is up, so a routine that survived the change would have counted
    // on.
    WaitForState("");
    const int framesAtChange = frames;
    WaitForState("MainMenuState");

    EXPECT_EQ(frames, framesAtChange);
    // Objects that outlive a scene must not be doubled by the copies a new scene could bring
    // along.
    EXPECT_EQ(Scenes::FindAll<EventSystem>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<CoroutineRunnerService>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<TessivarSDK::Tessivar>().size(), 1u);
}

TEST_F(RunnerFlow, OnlyAWinMovesOnAndAdsComeOnAtTheConfiguredLevel) {
    PatchConfig(R"({"adsConfig": {"enableAdsInCoreAfterLevelIndex": 2}})");
    // Starts one level below the limit of 2: the loss leaves the index at 1 with ads off, and the
    // win takes it to 2, which switches them on.
    Preset("CurrenLevelIndex", 1);
    Launch();
    LoseRun();
    Tap("Restart");
    WaitForState("MainMenuState");
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 1);
    EXPECT_FALSE(Resolve<AdsService>().IsActive());

    WinRun();
    EXPECT_EQ(Panel(), "LEVEL_COMPLETE_PANEL");
    Tap("NoThanks");
    WaitForState("MainMenuState");
    EXPECT_TRUE(Resolve<AdsService>().IsActive());

    // Launching again shows that the new index comes from the save and not just from memory.
    Launch();
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), 2);
}

TEST_F(RunnerFlow, AWinThatWaitsForTheStoreReviewCanBeNeitherLostNorWonAgain) {
    // At this index a win waits for the store review first, so the game is still in its gameplay
    // state right after it.
    Preset("CurrenLevelIndex", RateUsService::RATE_US_LEVEL_INDEX);
    Launch();
    WinRun();
    ASSERT_EQ(StateName(), "GameplayState");
    // Both come during the wait and must have no effect, or the win would be lost or counted
    // twice.
    LoseRun();
    WinRun();

    WaitForPanel("LEVEL_COMPLETE_PANEL");
    // Gives a second win time to show up before the index is checked for a rise of exactly one.
    StepSeconds(1);
    EXPECT_EQ(TinyPlayerData::CurrentLevelIndex(), RateUsService::RATE_US_LEVEL_INDEX + 1);
}

TEST_F(RunnerFlow, PlaysOnFromASaveOfAbsurdValues) {
    // The keys must be spelled as the game saves them: CurrenLevelIndex is the one that
    // CurrentLevelIndex() reads.
    constexpr const char* Keys[] = {"CurrenLevelIndex",
                                    "AdditionalTerm",
                                    "LengthLevel",
                                    "InComeLevel",
                                    "DamageUpgradesCount",
                                    "ProjectilesBirfucationUpgradesCount",
                                    "LastFinishPillarIndex",
                                    "FinishCompleteCounter",
                                    "CurrentStyleID",
                                    "LevelLeftToNextStyle",
                                    "Coins",
                                    "CrusherCoins",
                                    "SelectedSkinName",
                                    "SelectedHatName",
                                    "PurchasesJSON",
                                    "SkinsPurchaseCounter",
                                    "HatsPurchaseCounter",
                                    "LastLevelPopupShowed",
                                    "NotificationRequestStatus",
                                    "NotificationShowCounter",
                                    "SessionId",
                                    "CRUSHER_LEVEL_STATUS"};
    // Gives every key the same bad value at once, number or text, whatever type the game expects
    // there. The game must still launch, win a run and end with a positive balance, even from the
    // smallest int.
    const auto playWith = [&](const auto& value) {
        for (const char* key : Keys) {
            Preset(key, value);
        }
        Launch();
        EXPECT_TRUE(Run("play 1")["runs"].Items().at(0)["won"].AsBool()) << value;
        EXPECT_GT(TinyPlayerData::GetCurrency(CurrencyType::CrusherCoins), 0) << value;
    };
    for (const char* finish : {"Prefabs/Finishes/Columns", "Prefabs/Finishes/Pillars"}) {
        UseLevel("", 10, finish);
        playWith(std::numeric_limits<int>::min());
        playWith(std::numeric_limits<int>::max());
        // A piece of JSON that breaks off, readable neither as an object nor as a number.
        playWith("{[\"");
    }
}

TEST_F(RunnerFlow, QuittingBringsAnOverdueRegenerationPopupForward) {
    PatchConfig(R"({"delayMenRegeneratedPopupShowInLevels": 3})");
    // With a delay of 3 at level 12, a popup last shown at 8 is overdue and its mark goes back to
    // 2. One shown at 10 is only two levels old and keeps its mark.
    for (const auto& [lastShown, afterQuit] : {std::pair{8, 2}, std::pair{10, 10}}) {
        Preset("CurrenLevelIndex", 12);
        Preset("LastLevelPopupShowed", lastShown);
        Start();
        // The second start closes the first game, which counts as quitting.
        Start();
        EXPECT_EQ(TinyPlayerData::LastLevelPopupShowed(), afterQuit);
    }
    // A scene change sets the mark to the current level, 12, although the popup shown at 10 was
    // not overdue.
    Resolve<SceneMangerService>().OnSceneChanged.Raise(GameType::Malvero);
    EXPECT_EQ(TinyPlayerData::LastLevelPopupShowed(), 12);
}

} // namespace
