/*
 * Registers local reminders against a clock set to a known moment and a tray that only writes down
 * what it is given. Reminders are held by the manager while the game is in front, scheduled when
 * it goes to the background and cancelled when it returns.
 */
#include "engine/base/WallClock.h"
#include "foundation/native/PnApplicationStateRegister.h"
#include "platform/ILocalNotifications.h"
#include "platform/Platform.h"
#include "presentation/PresentationTest.h"
#include "presentation/notifications/NotificationManager.h"
#include "presentation/notifications/obsolete/NotificationDataBuilder.h"
#include "presentation/notifications/obsolete/PnNotificationManager.h"

namespace Inkvale {

namespace {

struct Tray final : ILocalNotifications {
    void RegisterChannel(const NotificationChannel&) override {}
    // Records day, hour and minute, as in "6 10:30", and returns the number of entries as the id.
    int Send(const SystemNotification& notification, const std::string&) override {
        const DateTime at = notification.fireTime;
        scheduled.push_back(fmt::format("{} {}:{:02}", at.Day(), at.Hour(), at.Minute()));
        return static_cast<int>(scheduled.size());
    }
    void Cancel(int) override {}
    void CancelAll() override { scheduled.clear(); }

    std::vector<std::string> scheduled;
};

class NotificationsTest : public PresentationTest {
protected:
    // The clock and the tray are in place before the manager is initialized.
    NotificationsTest() {
        WallClock::SetUtcOffset(TimeSpan::Zero());
        WallClock::Set(DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc));
        Platform::Services().notifications = tray;
        manager.Initialize();
    }
    // The clock is shared by the whole process and would stay set for later tests.
    ~NotificationsTest() override { WallClock::Reset(); }

    bool Register(const char* id, DateTime date, int days = 1) {
        return manager.RegisterLocalNotification({id, "text", date, days});
    }
    // Negated because the register is told whether the game is active.
    static void SetBackground(bool value) { PnApplicationStateRegister::ApplicationChangedState(!value); }

    std::shared_ptr<Tray> tray = std::make_shared<Tray>();
    INotificationManager& manager = *NotificationManager::Instance();
};

// The second "late" and "no days" share their date with the accepted "withdrawn", so the repeated
// id and the zero days are what refuse them.
TEST_F(NotificationsTest, AcceptedRemindersAreScheduledByDayAndOnlyInTheBackground) {
    const struct {
        const char* id;
        DateTime date;
        int days;
        bool isAccepted;
    } cases[] = {
        {"late", {2026, 1, 5, 23, 30}, 1, true},       {"early", {2026, 1, 6, 6, 0}, 1, true},
        {"too close", {2026, 1, 6, 10, 45}, 1, false}, {"late", {2026, 1, 9, 12, 0}, 1, false},
        {"past", {2026, 1, 5, 11, 0}, 1, false},       {"next year", {2027, 1, 5, 12, 0}, 1, false},
        {"no days", {2026, 1, 9, 12, 0}, 0, false},    {"daily", {2026, 1, 5, 15, 0}, 3, true},
        {"withdrawn", {2026, 1, 9, 12, 0}, 1, true},
    };
    for (const auto& [id, date, days, isAccepted] : cases) EXPECT_EQ(Register(id, date, days), isAccepted) << id;
    manager.UnregisterLocalNotification("withdrawn");
    // Accepting a reminder schedules nothing while the game is in front.
    EXPECT_THAT(tray->scheduled, testing::IsEmpty());

    // Makes it 16:00, past the first of the three daily reminders, so only those of the 6th and
    // 7th remain. The night times 23:30 and 6:00 come out as 10:30 and 12:00 on the 6th.
    WallClock::Advance(TimeSpan::FromHours(4));
    SetBackground(true);
    EXPECT_THAT(tray->scheduled, testing::ElementsAre("6 10:30", "6 12:00", "6 15:00", "7 15:00"));
    SetBackground(false);
    EXPECT_THAT(tray->scheduled, testing::IsEmpty());
}

TEST_F(NotificationsTest, SwitchedOffNothingIsScheduledAndTheSwitchIsStored) {
    Register("spin", {2026, 1, 6, 12, 0});
    manager.SetAreNotificationsEnabled(false);
    SetBackground(true);
    EXPECT_THAT(tray->scheduled, testing::IsEmpty());

    // A second manager can know of the switch only from what the first one stored.
    NotificationManager restarted;
    restarted.Initialize();
    EXPECT_FALSE(restarted.AreNotificationsEnabled());
}

TEST_F(NotificationsTest, TheOlderBackendNamesWhatIsMissingAndReachesTheBridge) {
    Obsolete::NotificationDataBuilder builder;
    // Key and title are given, so the message has to name the Id.
    EXPECT_THAT([&] { builder.SetKey("key").SetTitle("title").Build(); },
                testing::ThrowsMessage<std::invalid_argument>("Id"));
    PnNotificationManager::Init();
    // The builder kept its key and title from the failed attempt, and only the id is added.
    EXPECT_NO_THROW(PnNotificationManager::ScheduleLocalNotification(builder.SetId("id").Build()));
}

}  // namespace

}  // namespace Inkvale
