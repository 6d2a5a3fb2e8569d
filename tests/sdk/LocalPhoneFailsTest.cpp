/*
 * Plays the same short session once with a phone that answers everything and once for each answer
 * that can be made to fail, and checks that the game still gets to the next level. Each failure
 * names the follow-up call it prevents, so the test also proves that the other follow-ups are
 * still made.
 */
#include "framework/data/TinyPlayerData.h"
#include "support/GameTest.h"
#include "support/PhoneCalls.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Infrastructure::TinyPlayerData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Failure {
    // Passed to FailPhone, and also used to name the test.
    std::string names;
    /// What a success leads to and this failure prevents, if anything.
    std::string preventedCall;
    /// How the game takes it, if it says anything.
    std::string logged;
    // If set, the message has to be the one and only error in the log.
    bool isError = false;
    // Whether the rating request is saved as shown after the win. Only the `store` failure leaves
    // it unset; a review that fails at its request or launch still counts as shown.
    bool isRateUsShowed = true;
};

// GoogleTest finds this function by its name and argument type, and prints the failure's name in
// place of the raw bytes of the struct.
void PrintTo(const Failure& failure, std::ostream* stream) {
    *stream << failure.names;
}

/// The phone's answers that each lead to a call of their own when they succeed.
constexpr std::array<const char*, 4> CallsAfterSuccess = {"LaunchReviewFlow", "Send", "SetLogLevel", "ActivateApp"};

class LocalPhoneFailsTest : public GameTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(LocalPhoneFailsTest, NeitherStopsNorBreaksTheGame) {
    const Failure& failure = GetParam();
    // Winning the level with index 9 is what asks for a review, so a single run reaches the store
    // and review calls too.
    Preset("CurrenLevelIndex", 9);
    UseLevel("", 10);
    FailPhone(failure.names);
    Launch();
    Run("play 1");
    EXPECT_EQ(StateName(), "MainMenuState");
    EXPECT_EQ(State()["level"].AsNumber(), 10);

    const PhoneCalls calls(Game().Phone());
    for (const char* asked :
         {"QueryStoreServices", "RequestReviewFlow", "RequestPermission", "CheckDependencies", "InitializeAdNetwork"}) {
        EXPECT_GT(calls.Count(asked), 0) << asked;
    }
    for (const char* answered : CallsAfterSuccess) {
        // Checks both directions: the prevented call must be absent and the others present. An
        // empty `preventedCall` matches none of them, so all four are required.
        EXPECT_EQ(calls.Count(answered) > 0, answered != failure.preventedCall) << answered;
    }
    EXPECT_EQ(TinyPlayerData::IsRateUsShowed(), failure.isRateUsShowed);
    // A refused permission is saved as 2, which keeps notifications from being scheduled; 1 lets
    // them through.
    EXPECT_EQ(TinyPlayerData::NotificationRequestStatus(), failure.names == "permission" ? 2 : 1);
    if (!failure.logged.empty()) {
        EXPECT_EQ(log.Count(failure.logged), 1);
    }
    if (failure.isError) {
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(failure.logged)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LocalPhoneFailsTest,
    ::testing::Values(Failure{.names = "none"},
                      Failure{.names = "store", .preventedCall = "LaunchReviewFlow", .isRateUsShowed = false},
                      Failure{.names = "review-request",
                              .preventedCall = "LaunchReviewFlow",
                              .logged = "RequestReviewInfo error: -1"},
                      Failure{.names = "review-launch", .logged = "LaunchReview error: -1"},
                      Failure{.names = "permission", .preventedCall = "Send"},
                      Failure{.names = "remote",
                              .preventedCall = "SetLogLevel",
                              .logged = "Could not resolve the remote services' dependencies: Missing",
                              .isError = true},
                      Failure{.names = "social",
                              .preventedCall = "ActivateApp",
                              .logged = "The social SDK is not initialized",
                              .isError = true}),
    [](const auto& failure) {
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // `review-request` becomes `review_request`.
        std::string name = failure.param.names;
        std::ranges::replace(name, '-', '_');
        return name;
    });

} // namespace
} // namespace Testing
