/*
 * Checks the exact order of the calls that the phone's services receive over one session: a launch
 * held at the consent panel, the start-up after it, a loss, a win, an interstitial and a rewarded
 * video. Small helpers build the expected text of events and revenue records, which the test
 * compares with the recorded calls. The calls are read at three points, and each reading takes
 * them from the phone, so the expectations cover only what has happened since the reading before.
 */
#include "support/GameTest.h"
#include "support/PhoneCalls.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using LaunchCallsTest = GameTest;

// The braces are doubled because fmt takes a single one for a placeholder. A result looks like
// `ad_rewarded_start {"placement":"multiply_reward","ad_network":"house"}`.
std::string AdEvent(std::string_view name, std::string_view placement) {
    return fmt::format(R"({} {{"placement":"{}","ad_network":"house"}})", name, placement);
}

// `kind` and `format` are separate because they differ for a rewarded video, whose unit is `video`
// and whose format is `house_rewarded_video`. The value is passed as text, so that it appears
// exactly as written, such as 0.0005.
std::string Impression(std::string_view name, std::string_view kind, std::string_view format, std::string_view value) {
    return fmt::format(R"({} {{"ad_platform":"LocalMediation","ad_source":"house","ad_unit_name":"{}",)"
                       R"("ad_format":"house_{}","currency":"USD","value":{}}})",
                       name, kind, format, value);
}

std::string Revenue(std::string_view value) {
    return fmt::format(
        R"(LogAdRevenue {{"network":"house","mediationType":"LocalMediation","revenue":{},"currency":"USD"}})", value);
}

TEST_F(LaunchCallsTest, EachServiceHearsOfAStartALossAWinAnInterstitialAndAVideoInOrder) {
    // Without saved consent the launch has to stop at the consent panel, which lets the test see
    // what is called before it.
    Preset("TessivarGDPR", 0);
    // The saved index counts from 0, so 4 is played as level 5. Like the two ad counters, set to 4
    // and 9, it is one short of a multiple of five, so one win and one ad of each kind give
    // `af_level_achieved5`, `af_ad_interstitial5` and `af_ad_reward10`.
    Preset("CurrenLevelIndex", 4);
    Preset("Tessivar.InterstitialVideoCount", 4);
    Preset("Tessivar.RewardedVideoCount", 9);
    PatchConfig(R"({"adsConfig": {"coreDelayBetweenInterstitials": 20, "enableAdsInCoreAfterLevelIndex": 0}})");
    UseLevel();

    Start();
    StepSeconds(2.0f);
    // The empty name shows that the game has not entered any state while it waits for consent.
    EXPECT_EQ(StateName(), "");
    EXPECT_THAT(PhoneCalls(Game().Phone()).Outline(),
                ElementsAre("Notifications.CancelAllScheduled", "Notifications.CancelAllDisplayed",
                            "Notifications.RegisterChannel", "Metrics.Activate"));

    Tap("AcceptConsent");
    Step();
    const PhoneCalls startUp(Game().Phone());
    EXPECT_THAT(startUp.Outline(),
                ElementsAre("Mediation.SetConsent", "Mediation.SetMetaData", "Mediation.TrackNetworkState",
                            "Mediation.Init", "Social.InitializeAdNetwork", "Social.Init", "PlayAnalytics.Initialize",
                            "PlayAnalytics.SubscribeToImpressions", "Attribution.SetDebug", "Attribution.Init",
                            "Attribution.Start", "RemoteServices.CheckDependencies", "Kestrametrix.setLibraryName",
                            "Kestrametrix.setLibraryVersion", "Kestrametrix.disableCoppaControl", "Attribution.UserId",
                            "Kestrametrix.init", "Kestrametrix.enableForegroundTracking", "Attribution.StartAdRevenue",
                            "Notifications.RequestPermission"));
    // The outline names SetMetaData once however often it is repeated, so the number of calls
    // needs a check of its own.
    EXPECT_EQ(startUp.Count("SetMetaData"), 19);

    WaitForState("MainMenuState");
    StepSeconds(2.0f);
    LoseRun();
    Tap("Restart");
    WaitForState("MainMenuState");
    // Waits out the 20 second interval set above. The loss came well before its end and brought no
    // interstitial; the win comes after it and does.
    StepSeconds(20.0f);
    WinRun();
    WatchAd();
    Tap("Multiply");
    WatchAd();
    Step(2);

    const PhoneCalls calls(Game().Phone());
    const std::string start = R"(game_start_level {"level_number":5})";
    const std::string loss = R"(game_fail_level {"level_number":5})";
    const std::string win = R"(game_complete_level {"level_number":5})";
    // The ten events that both Metrics and Kestrametrix get. The copies below add what differs
    // between the two, such as the key under which the banner is counted.
    const std::vector<std::string> run = {start,
                                          loss,
                                          start,
                                          win,
                                          AdEvent("ad_interstitial_start", "complete_panel"),
                                          AdEvent("ad_interstitial_pay", "complete_panel"),
                                          AdEvent("ad_interstitial_complete", "complete_panel"),
                                          AdEvent("ad_interstitial_close", "complete_panel"),
                                          AdEvent("ad_rewarded_start", "multiply_reward"),
                                          AdEvent("ad_rewarded_complete", "multiply_reward")};

    std::vector<std::string> metrics = run;
    // `end() - 2` is the place of `ad_rewarded_start`, so the click is expected just before the
    // video starts.
    metrics.insert(metrics.end() - 2, R"(custom_ad_rewarded_click {"placement":"multiply_reward"})");
    metrics.insert(metrics.begin(), R"(ad_banner_show {"placement":{"Unknown__Bottom":1}})");
    EXPECT_THAT(calls.EventsOf("Metrics"), ElementsAreArray(metrics));
    // The ten shared events, the click and the banner make 12, so 11 flushes of the buffer are
    // expected.
    EXPECT_EQ(calls.Count("SendEventsBuffer"), std::ssize(metrics) - 1) << "only the game's own event may wait";

    std::vector<std::string> kestrametrix = run;
    kestrametrix.insert(kestrametrix.begin(), R"(ad_banner_show {"placement":{"Unknown__":1}})");
    EXPECT_THAT(calls.EventsOf("Kestrametrix"), ElementsAreArray(kestrametrix));

    EXPECT_THAT(calls.To("Attribution"),
                ElementsAre(Revenue("0.0005"), R"(SendEvent {"event":"af_level_achieved5","parameters":{}})",
                            Revenue("0.01"), R"(SendEvent {"event":"af_ad_interstitial5","parameters":{}})",
                            Revenue("0.02"), R"(SendEvent {"event":"af_ad_reward10","parameters":{}})"));
    // Each impression is reported twice with the same parameters, under two event names, and the
    // milestone event of that ad follows both.
    EXPECT_THAT(calls.EventsOf("RemoteServices"),
                ElementsAre(Impression("ad_impression", "banner", "banner", "0.0005"),
                            Impression("custom_ad_impression", "banner", "banner", "0.0005"), "af_level_achieved5",
                            Impression("ad_impression", "interstitial", "interstitial", "0.01"),
                            Impression("custom_ad_impression", "interstitial", "interstitial", "0.01"),
                            "af_ad_interstitial5", Impression("ad_impression", "video", "rewarded_video", "0.02"),
                            Impression("custom_ad_impression", "video", "rewarded_video", "0.02"), "af_ad_reward10"));
    EXPECT_THAT(calls.To("Social"), ElementsAre(R"(SetAdvertiserTracking {"isEnabled":true})",
                                                R"(SetAdvertiserIdCollection {"isEnabled":true})", "ActivateApp"));

    const std::string pause = R"(SetPaused {"isPaused":true})";
    const std::string resume = R"(SetPaused {"isPaused":false})";
    // The banner is hidden before each full-screen ad and displayed again while the game is still
    // paused. After the interstitial the next one is loaded before the game resumes, while the
    // rewarded video is followed by no load call.
    EXPECT_THAT(calls.To("Mediation"),
                ElementsAre("LoadInterstitial",
                            R"(LoadBanner {"size":"Smart","position":"Bottom","placement":"Unknown"})", "DisplayBanner",
                            "HideBanner", "ShowInterstitial", pause, "DisplayBanner", "LoadInterstitial", resume,
                            "HideBanner", "ShowRewardedVideo", pause, "DisplayBanner", resume));
}

} // namespace
} // namespace Testing
