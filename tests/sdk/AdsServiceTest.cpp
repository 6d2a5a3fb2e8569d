/*
 * Drives an ads service of the test's own against the phone's local ad network, with a stub in
 * place of the input service so that the tests can see when input is held. The fixture launches
 * the game, disposes of the hub's ads service and updates the replacement on every application
 * tick. The tests then ask for ads, let time pass or raise network events directly, and compare
 * the callback counters with the calls the phone recorded.
 */
#include "sdk/ads/AdsService.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/input/IInputService.h"
#include "framework/loading/GameObjectsService.h"
#include "framework/screens/ScreenService.h"
#include "support/GameTest.h"
#include "support/PhoneCalls.h"
#include "ui/ads/AdLoadingScreen.h"
#include "ui/ads/CustomBannerScreen.h"
#include "ui/ads/TimerPanel.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Infrastructure;
using Device::AdMode;

// Remembers the last value given to EnableInput and reports no movement, so `isOn` tells whether
// an ad is holding the input.
struct InputSwitch final : IInputService {
    bool isMoving() const override { return false; }
    Vector3 InputVector() override { return {}; }
    void SetInputHandler(InputHandler&) override {}
    void ReleaseInput() override {}
    void EnableInput(bool isActive) override { isOn = isActive; }

    bool isOn = true;
};

/// The game at its menu, with the hub's ads service replaced by one whose input can be watched.
class AdsServiceTest : public GameTest {
protected:
    void SetUp() override {
        // The waits in the tests are built around these two values, in seconds: 3 between
        // interstitials and 1 of warning before one.
        PatchConfig(R"({"adsConfig": {"coreDelayBetweenInterstitials": 3, "delayBeforeInterstitial": 1}})");
        UseLevel();
        Launch();
        StepSeconds(2.0f);
        // The hub's service has to go before the replacement is built, as both would work with the
        // same local network.
        Resolve<AdsService>().Dispose();
        UseScreens(Resolve<ScreenService>());
        // The lambda looks `ads` up on each tick, so it keeps working after a test calls
        // UseScreens again and the service is rebuilt in place.
        Application::OnTick.Add(&owner, [this](float) { ads->Update(); });
    }

    void UseScreens(ScreenService& screens) {
        // Emplacing destroys the previous service, if there is one, before it builds the next.
        ads.emplace(Resolve<ResourcesService>(), Resolve<GameObjectsService>(), screens, input, GameType::Zanthor);
        ads->Init();
    }

    Device::LocalAdNetwork& Network() const { return Game().Phone().Mediation(); }
    PhoneCalls Calls() const { return PhoneCalls(Game().Phone()); }
    static bool IsLoadingScreenUp() { return Scenes::Find<UI::AdLoadingScreen>() != nullptr; }

    void ShowInterstitial(WarningPanelType warning) {
        const auto onEnded = [this] { ++ended; };
        ads->ShowInterstitial("test", warning, onEnded, false);
    }

    void ShowVideo() {
        const auto onPaid = [this] { ++paid; };
        ads->ShowRewarded("test", onPaid, [this] { ++unpaid; });
    }

    InputSwitch input;
    std::optional<AdsService> ads;
    // These counters add up over a whole test: one that shows several ads either resets them or
    // counts on from the last round.
    int ended = 0;
    int paid = 0;
    int unpaid = 0;
};

TEST_F(AdsServiceTest, TheGateOpensAWholeIntervalAfterEnablingAndAfterEachAd) {
    // Four seconds are longer than the interval, so a gate that is still shut shows that the
    // interval does not run before Enable.
    StepSeconds(4.0f);
    EXPECT_FALSE(ads->IsCanShowInterstitial());
    const auto expectToOpenAfterInterval = [&] {
        // 2.8 seconds fall short of the interval of 3 and 3.1 go past it, so the gate has to open
        // between the two checks.
        StepSeconds(2.8f);
        EXPECT_FALSE(ads->IsCanShowInterstitial());
        StepSeconds(0.3f);
        EXPECT_TRUE(ads->IsCanShowInterstitial());
    };
    ads->Enable();
    expectToOpenAfterInterval();
    ShowVideo();
    WatchAd();
    expectToOpenAfterInterval();
    ShowInterstitial(WarningPanelType::SplashScreen);
    WatchAd();
    expectToOpenAfterInterval();

    ads->Disable();
    StepSeconds(4.0f);
    EXPECT_FALSE(ads->IsCanShowInterstitial());
}

TEST_F(AdsServiceTest, EveryInterstitialIsWarnedOfAndHoldsInputUntilItCloses) {
    EXPECT_EQ(Scenes::Find<UI::CustomBannerScreen>(), nullptr);
    // No other panel follows, as in the arena, so the second warning finds its panel still current.
    for (int shown = 0; shown < 2; ++shown) {
        ShowInterstitial(WarningPanelType::TimerPanel);
        // After 0.9 seconds the warning of 1 second is still up and the network has not been asked
        // yet; after 1.4 the ad is on the screen.
        StepSeconds(0.9f);
        EXPECT_NE(Scenes::Find<UI::TimerPanel>(), nullptr);
        EXPECT_EQ(Calls().Count("ShowInterstitial"), 0);
        StepSeconds(0.5f);
        EXPECT_TRUE(Application::IsSuspended());
        EXPECT_FALSE(input.isOn);
        EXPECT_EQ(ended, shown);

        WatchAd();
        StepSeconds(1.0f);
        EXPECT_EQ(ended, shown + 1);
        EXPECT_TRUE(input.isOn);
        // Takes the calls recorded so far, so that the next round counts its ShowInterstitial from
        // 0.
        Calls();
    }
}

TEST_F(AdsServiceTest, AnAdThatIsRefusedOrFailsNeverHoldsTheGame) {
    // Only a failing ad gets as far as one show call; when offline or without fill the service has
    // to give up before it asks the network to show anything.
    for (const auto& [mode, attempts] : {std::pair{AdMode::Offline, 0}, {AdMode::Fail, 1}, {AdMode::None, 0}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ended = unpaid = 0;
        Network().SetMode(mode);
        ShowInterstitial(WarningPanelType::None);
        StepSeconds(1.0f);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(input.isOn);
        EXPECT_FALSE(IsLoadingScreenUp());

        ShowVideo();
        StepSeconds(1.0f);
        EXPECT_EQ(unpaid, 1);
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(IsLoadingScreenUp());
        EXPECT_EQ(Calls().Count("ShowInterstitial"), attempts);
    }
}

TEST_F(AdsServiceTest, TheExtraAttemptAfterAFailureIsNotRepeated) {
    // In one long tick a load ends just before the show fails, so the network always has another ad to fail with.
    Network().SetMode(AdMode::Fail);
    Network().LoadInterstitial();
    ShowInterstitial(WarningPanelType::None);
    for (int tick = 0; tick < 5; ++tick) {
        Application::OnTick.Raise(1.0f);
    }
    EXPECT_EQ(ended, 1);
    // The two calls are the first attempt and the single extra one; the five ticks leave time for
    // more, had the extra attempt been repeated.
    EXPECT_EQ(Calls().Count("ShowInterstitial"), 2);
}

TEST_F(AdsServiceTest, AFailedShowIsReportedToBothServices) {
    Network().SetMode(AdMode::Fail);
    ShowInterstitial(WarningPanelType::None);
    StepSeconds(1.0f);
    ShowVideo();
    StepSeconds(1.0f);

    // Reading the calls also takes them from the phone, so they are read once and kept for both
    // services.
    const PhoneCalls calls = Calls();
    const std::string details = R"( {"error_code":"2","error_description":"The ad could not be shown",)"
                                R"("ad_network":"house","country":"ZZ"})";
    for (const char* service : {"Metrics", "Kestrametrix"}) {
        EXPECT_THAT(calls.EventsOf(service), testing::IsSupersetOf({"custom_ad_interstitial_fail" + details,
                                                                    "custom_ad_rewarded_fail" + details}));
    }
}

TEST_F(AdsServiceTest, WithoutItsPanelTheGameGoesOnWithoutTheAd) {
    ScreenService noPanels;
    UseScreens(noPanels);
    ShowInterstitial(WarningPanelType::TimerPanel);
    // No time is stepped before this check, so the callback has to run within ShowInterstitial
    // itself.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(input.isOn);
    EXPECT_EQ(Calls().Count("ShowInterstitial"), 0);
}

TEST_F(AdsServiceTest, AVideoPaysOnceWhenWatchedOutEvenIfAskedForTwice) {
    ShowVideo();
    // This request comes while the first video is under way: it is refused at once, which gives
    // the one `unpaid`, and the first video keeps its reward.
    ShowVideo();
    EXPECT_EQ(unpaid, 1);
    WatchAd();
    Step();
    // Repeats the network's events after the video has already paid; they must neither pay again
    // nor report it as unpaid.
    Network().RewardedVideo.OnRewarded.Raise({});
    Network().RewardedVideo.OnClosed.Raise({});
    StepSeconds(1.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(unpaid, 1);
}

TEST_F(AdsServiceTest, AVideoLeftEarlyIsUnpaidUnlessItsRewardFollows) {
    for (const bool isRewardLate : {false, true}) {
        ShowVideo();
        Tap("CloseAd");
        Step(3);
        if (isRewardLate) {
            Network().RewardedVideo.OnRewarded.Raise({});
        }
        // Past the wait for a late reward.
        StepSeconds(2.5f);
        EXPECT_EQ(paid, isRewardLate ? 1 : 0);
        // The counters are not reset between the rounds: the first adds the one `unpaid`, the
        // second adds a `paid` and must leave `unpaid` at 1.
        EXPECT_EQ(unpaid, 1);
    }
}

TEST_F(AdsServiceTest, AVideoAskedForWhileTheLastAwaitsItsRewardLeavesThatRewardToTheLast) {
    int firstPaid = 0;
    int secondPaid = 0;
    int secondUnpaid = 0;
    ads->ShowRewarded(
        "first", [&] { ++firstPaid; }, nullptr);
    Tap("CloseAd");
    // Long enough for the next video to load, and well within the wait for the first one's reward.
    StepSeconds(0.5f);
    ads->ShowRewarded(
        "second", [&] { ++secondPaid; }, [&] { ++secondUnpaid; });
    // The reward arrives while the second video is showing but belongs to the first, which is
    // still waiting for it. The second is then closed early with no reward of its own and ends as
    // unpaid.
    Network().RewardedVideo.OnRewarded.Raise({});
    Tap("CloseAd");
    StepSeconds(2.5f);
    EXPECT_EQ(firstPaid, 1);
    EXPECT_EQ(secondPaid, 0);
    EXPECT_EQ(secondUnpaid, 1);
}

} // namespace
} // namespace Testing
