#include "support/EngineTest.h"
#include "support/PhoneCalls.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Device;

using LocalPhoneTest = EngineTest;

TEST_F(LocalPhoneTest, OpensOnlyWebAddresses) {
    LocalPhone phone({.recordsCalls = true});
    // Refused are an empty address, a file address, a bare path, something that reads like a
    // command option, and a web address with a line break inside. Only the last one may reach the
    // log.
    for (const char* url :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "https://a\nb", "https://example.com/?a=1"}) {
        phone.System().OpenUrl(url);
    }
    EXPECT_THAT(PhoneCalls(phone).To("System"),
                ::testing::ElementsAre(R"(OpenUrl {"url":"https://example.com/?a=1"})"));
}

TEST_F(LocalPhoneTest, KeepsOnlyTheLatestCallsAndByDefaultNone) {
    LocalPhone recording({.recordsCalls = true});
    LocalPhone silent({});
    for (std::size_t i = 0; i < CallLog::Capacity + 2; ++i) {
        recording.Haptics().Play(HapticTypes::LightImpact);
    }
    // Makes Capacity + 3 calls in all, so the three oldest are dropped and this one stays at the
    // end.
    recording.Attribution().Start();
    silent.Attribution().Start();

    EXPECT_EQ(recording.Calls().DroppedCount(), 3);
    const std::deque<Call> calls = recording.Calls().Take();
    EXPECT_EQ(calls.size(), CallLog::Capacity);
    EXPECT_STREQ(calls.back().name, "Start");
    EXPECT_TRUE(silent.Calls().Take().empty());
}

TEST_F(LocalPhoneTest, ReadsTheFailuresByNameAndRefusesOthersNamingThemAll) {
    const PhoneFails fails = ParsePhoneFails("review-launch,none,social");
    EXPECT_TRUE(fails.reviewLaunch && fails.social);
    EXPECT_FALSE(fails.store || fails.reviewRequest || fails.permission || fails.remote);
    // "none" is a valid name that switches nothing on, alone or among others.
    EXPECT_FALSE(ParsePhoneFails("none").social);
    // A trailing comma leaves an empty name, upper case does not match, and a space does not
    // separate names.
    for (const char* names : {"store,", "Store", "store permission"}) {
        EXPECT_THAT([&] { ParsePhoneFails(names); },
                    ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr(
                        "none, store, review-request, review-launch, permission, remote and social")))
            << names;
    }
}

} // namespace
} // namespace Testing
