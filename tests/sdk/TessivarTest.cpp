/*
 * Exercises the SDK on a local phone without the game: the start behind the consent button, the
 * milestones of levels and ads, the banner's locks and the retry after failed loads. The tests
 * call its static methods or raise the network's events directly, then read what the phone
 * recorded for each service. Each reading takes the calls, so a check sees only what came after
 * the last one.
 */
#include "sdk/SdkTest.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "sdk/analytics/MetricsEvents.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace TessivarSDK;
using Device::AdMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TessivarTest = SdkTest;

TEST_F(TessivarTest, NothingButMetricsStartsBeforeConsent) {
    SpawnSdk();
    StepSeconds(3.0f);
    EXPECT_THAT(Calls().Outline(), ElementsAre("Metrics.Activate"));
    EXPECT_FALSE(Tessivar::IsInitialized());

    // Stays empty if the handler never runs, which tells that case from the expected false: the
    // SDK counts as initialized only once its handlers have been called.
    std::optional<bool> flagInHandler;
    Tessivar::OnInitialized.Add(&owner, [&] { flagInHandler = Tessivar::IsInitialized(); });
    ASSERT_TRUE(Click("AcceptConsent"));
    Step(2);
    EXPECT_TRUE(Tessivar::IsInitialized());
    EXPECT_EQ(flagInHandler, false);
    EXPECT_EQ(Prefs::GetInt("TessivarGDPR"), 1);
    EXPECT_FALSE(Click("AcceptConsent"));
}

TEST_F(TessivarTest, ASecondStartSkipsConsentAndLogsNoKey) {
    StartSdk();
    EXPECT_TRUE(Tessivar::IsInitialized());
    EXPECT_FALSE(Click("AcceptConsent"));
    EXPECT_EQ(log.Count("placeholder") + log.Count("0000-0000") + log.Count("example.com"), 0);
}

TEST_F(TessivarTest, ALevelMilestoneIsSentOnceForEveryFifthOfTheFirstTwenty) {
    StartSdk();
    // Passing false sends no milestone. Of the levels below, 4 is not a multiple of five, the
    // repeated 5 has already been sent and 25 is past twenty, which leaves 5, 10 and 20.
    Tessivar::NotifyLevelCompleted(15, false);
    for (const int level : {4, 5, 5, 10, 5, 20, 25}) {
        Tessivar::NotifyLevelCompleted(level, true);
    }
    const PhoneCalls calls = Calls();
    const auto milestones = ElementsAre("af_level_achieved5", "af_level_achieved10", "af_level_achieved20");
    EXPECT_THAT(calls.EventsOf("Attribution"), milestones);
    EXPECT_THAT(calls.EventsOf("RemoteServices"), milestones);
    // Metrics gets an event for every call, milestone or not: one with false and seven with true.
    EXPECT_EQ(calls.EventsOf("Metrics").size(), 8u);
}

TEST_F(TessivarTest, WatchedAdsAreCountedOnFromTheSave) {
    StartSdk();
    const auto watch = [&](const char* key, int before, const Event<const Device::AdInfo&>& watched) {
        // The count is set after the SDK has started, so it has to be read from the save at each
        // ad and not kept from the start.
        Prefs::SetInt(key, before);
        watched.Raise({});
        return Calls().EventsOf("Attribution");
    };
    const char* interstitials = "Tessivar.InterstitialVideoCount";
    const char* videos = "Tessivar.RewardedVideoCount";
    const auto& shown = phone.Mediation().Interstitial.OnShowSucceeded;
    const auto& rewarded = phone.Mediation().RewardedVideo.OnRewarded;
    EXPECT_THAT(watch(interstitials, 14, shown), ElementsAre("af_ad_interstitial15"));
    // The count reaches 20 here, a multiple of five that no longer sends an event for
    // interstitials.
    EXPECT_THAT(watch(interstitials, 19, shown), IsEmpty());
    EXPECT_THAT(watch(interstitials, -6, shown), IsEmpty());
    EXPECT_THAT(watch(videos, 9, rewarded), ElementsAre("af_ad_reward10"));
    // Adding one to the largest int would overflow, which C++ leaves undefined; no event is
    // expected for it.
    EXPECT_THAT(watch(videos, std::numeric_limits<int>::max(), rewarded), IsEmpty());
    // A count of 15 sends an event for interstitials but not for videos. It is still saved, as the
    // next line checks.
    EXPECT_THAT(watch(videos, 14, rewarded), IsEmpty());
    EXPECT_EQ(Prefs::GetInt(videos), 15);
}

TEST_F(TessivarTest, BadArgumentsDoNotReachTheServices) {
    EXPECT_THROW(Tessivar::NotifyRewardSlotOpened(3), std::invalid_argument);
    // The extra `level_number` clashes with the level given as an argument: the argument's 2 is
    // kept, 9 is dropped and `skin` still goes through.
    MetricsEvents::NotifyLevelStart(2, Json().Set("level_number", 9).Set("skin", "Classic"));
    EXPECT_THAT(Calls().EventsOf("Metrics"), ElementsAre(R"(game_start_level {"level_number":2,"skin":"Classic"})"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(TessivarTest, BannerCountsWaitForTheInternet) {
    StartSdk();
    phone.Mediation().SetMode(AdMode::Offline);
    Tessivar::DisplayBanner("menu");
    StepSeconds(1.0f);
    phone.Mediation().Banner.OnLoaded.Raise({});
    EXPECT_THAT(Calls().EventsOf("Metrics"), IsEmpty());

    phone.Mediation().SetMode(AdMode::Fill);
    // The counts gathered while offline arrive as one event with their sum, 2. Although focus is
    // lost twice, just one event may be sent.
    runtime.SetFocus(false);
    runtime.SetFocus(true);
    runtime.SetFocus(false);
    EXPECT_THAT(Calls().EventsOf("Metrics"), ElementsAre(R"(ad_banner_show {"placement":{"menu__Bottom":2}})"));
}

TEST_F(TessivarTest, TheBannerGivesWayToLocksAndFullScreenAds) {
    StartSdk();
    const auto isBannerUp = [] {
        return std::ranges::any_of(Scenes::Roots(), [](const GameObject* root) {
            return root->Name() == "HouseBanner" && root->IsActiveSelf();
        });
    };
    Tessivar::DisplayBanner("menu");
    ASSERT_TRUE(StepUntil(isBannerUp, 60));

    // Locks are counted even under the same name: two locks and one unlock leave one in force, so
    // the banner returns only with the second unlock.
    Tessivar::LockAd(AdType::Banner, "shop");
    Tessivar::LockAd(AdType::Banner, "shop");
    Tessivar::UnlockAd(AdType::Banner, "shop");
    EXPECT_FALSE(isBannerUp());
    Tessivar::UnlockAd(AdType::Banner, "shop");
    EXPECT_TRUE(isBannerUp());

    Tessivar::ShowInterstitialVideo("break");
    StepSeconds(1.0f);
    EXPECT_FALSE(isBannerUp());
    EXPECT_TRUE(Application::IsSuspended());
    EXPECT_FALSE(Tessivar::IsAdAvailable(AdType::RewardedVideo));
    // The ad has to offer its close button first, because Click just returns false when there is
    // none, and its result is not checked below.
    ASSERT_TRUE(StepUntil([] { return Scenes::Find<Button>() != nullptr; }));
    Click("CloseAd");
    Step();
    EXPECT_TRUE(isBannerUp());
    EXPECT_FALSE(Application::IsSuspended());
}

TEST_F(TessivarTest, TwoLoadFailuresLeaveOneRetryFiveSecondsAfterTheSecond) {
    StartSdk();
    phone.Mediation().Interstitial.OnLoadFailed.Raise({});
    StepSeconds(3.0f);
    phone.Mediation().Interstitial.OnLoadFailed.Raise({});
    // The failures come at 0 and 3 seconds, so their retries would fall at 5 and 8. No load by 7.9
    // seconds shows that the second failure replaced the first one's retry.
    StepSeconds(4.9f);
    EXPECT_FALSE(Tessivar::IsAdAvailable(AdType::Interstitial));
    EXPECT_EQ(Calls().Count("LoadInterstitial"), 0);
    // Ten more seconds leave room for a leftover second retry, yet only one load may be counted.
    StepSeconds(10.0f);
    EXPECT_EQ(Calls().Count("LoadInterstitial"), 1);
    EXPECT_TRUE(Tessivar::IsAdAvailable(AdType::Interstitial));
}

TEST_F(TessivarTest, TheOverlayStaysHiddenAndItsPagesMaskEveryKey) {
    StartSdk();
    EXPECT_FALSE(Scenes::Find<Tessivar>()->Host().Find("DebugOverlay")->IsActiveSelf());

    // The SDK's own overlay is hidden, so the panel is spawned separately to get at its pages.
    Spawn(R"({ "Canvas": {}, "children": [{ "template": "Prefabs/Sdk/DebugPanel" }] })");
    Step(2);
    ASSERT_TRUE(Click("SettingsTab"));
    std::string shown;
    for (const Text* text : Scenes::FindAll<Text>()) {
        // The texts are joined without a separator, so a label and its masked value read as
        // `Client token****`.
        shown += text->GetText();
    }
    EXPECT_THAT(shown, ::testing::HasSubstr("Client token****"));
    EXPECT_THAT(shown, ::testing::Not(::testing::HasSubstr("placeholder")));
}

} // namespace
} // namespace Testing
