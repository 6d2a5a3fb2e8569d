/*
 * Checks which reminders the Android adapter schedules from its settings, and how a reminder text
 * is split into titles and bodies. The helper builds a new adapter for each run, so the turn of
 * the texts has to carry over through the saved preferences.
 */
#include "sdk/SdkTest.h"

#include "sdk/notifications/AndroidNotificationAdapter.h"
#include "sdk/notifications/NotificationConfig.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class NotificationsTest : public SdkTest {
protected:
    /// What a scene load and the start of a level send.
    std::vector<std::string> StartAndSchedule() {
        Infrastructure::AndroidNotificationAdapter adapter(config);
        adapter.Initialize();
        // Drops the calls made by Initialize, so that only those of the scheduling are returned.
        Calls();
        adapter.ScheduleNotifications();
        return Calls().To("Notifications");
    }

    std::shared_ptr<Configs::NotificationConfig> config = std::make_shared<Configs::NotificationConfig>();
};

TEST_F(NotificationsTest, TextsTakeTurnsOnceAllowedAndAnEmptyListSchedulesNothing) {
    // 13 and 30 are hours and minutes: 13 * 3600 + 30 * 60 gives the 48600 seconds of repeat
    // expected below.
    config->Settings["Zanthor"] = {nullptr, 13, 30, {{"A", "a"}, {"B", "b"}, {"C", "c"}}};
    config->Settings["Malvero"] = {nullptr, 1, 0, {}};
    Prefs::SetInt("NotificationRequestStatus", 2);
    EXPECT_THAT(StartAndSchedule(), ElementsAre());

    Prefs::SetInt("NotificationRequestStatus", 1);
    // Even a negative saved counter has to lead to a valid text; from there the turns go on in
    // order and wrap from C to A.
    Prefs::SetInt("NotificationShowCounter", -7);
    for (const char* title : {"B", "C", "A", "B"}) {
        EXPECT_THAT(StartAndSchedule(),
                    ElementsAre("CancelAllScheduled",
                                AllOf(HasSubstr(fmt::format(R"("title":"{}")", title)),
                                      HasSubstr(R"("fireTime":"2026-02-01T01:30:00","repeatSeconds":48600)"))));
    }
}

TEST_F(NotificationsTest, AuthoredTextSkipsAnItemWithoutAColon) {
    Assets::Provide("Test/Reminders.txt", "Hi:Come back, now\nbroken\n\nLast:one:ignored\n");
    Configs::NotificationData& data = config->Settings["Zanthor"];
    data.NotificationTextAsset = Assets::Load<Configs::TextAsset>("Test/Reminders");
    config->Initialize();
    // Only the first two parts of a line are kept, so `ignored` is dropped. The empty line is
    // passed over silently, while `broken` accounts for the one logged message.
    EXPECT_THAT(data.Notifications,
                ElementsAre(::testing::FieldsAre("Hi", "Come back, now"), ::testing::FieldsAre("Last", "one")));
    EXPECT_EQ(log.Count("no colon"), 1);
}

} // namespace
} // namespace Testing
