/*
 * Owns the list of reminders and hands them to the notification manager whenever the game leaves
 * the foreground, then withdraws them on return. The constructor fills the list, subscribes to the
 * application state and starts the manager, in that order. Whether a reminder is due, and when, is
 * asked of the reminder at registration, so the list itself stays the same after construction.
 */
#include "gameflow/proposal/notifications/NotificationService.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "foundation/native/PnApplicationStateRegister.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/notifications/Reminders.h"
#include "presentation/notifications/NotificationManager.h"

namespace Inkvale {

namespace {

constexpr auto FreeSpinAvailableText = "The free spin is available now. Don't miss your chance!";
constexpr auto UserMissedDayOneText = "New ways to kill. Try them all!";
constexpr auto UserMissedDayThreeText = "New level - new victim! Comeback and play!";
constexpr auto UserMissedDaySevenText = "it’s time to finish what you started. Enemies are waiting!";
constexpr auto LiveOpsNextStartText = "A new event has already started, come in and enjoy it.";
constexpr auto LiveOpsFinishSoonText = "Event will finish in 1 day. Get rewards before it’s too late!";

}  // namespace

// Needs the game services to exist already. The level threshold is inclusive: with
// `showAskNotificationsAfterLevel` = 5, the fifth unique level is enough. Whether the player was
// asked before is not considered here.
bool NotificationService::IsNotificationQueryAvailable() {
    const GameServices* services = GameServices::Instance();
    const AbTestData& data = services->AbTestService()->CommonData();
    return data.isNotificationsEnabled &&
           services->CommonStatisticService()->UniqueLevelsFinishedCount() >= data.showAskNotificationsAfterLevel;
}

NotificationService::NotificationService(const std::vector<ProposalEvent>& events) {
    Add<FreeSpinNotification>(PrefsKeys::Notifications::FreeSpinAvailable, FreeSpinAvailableText);
    // The last argument is the number of days away after which the reminder fires.
    Add<UserMissingNotification>(PrefsKeys::Notifications::UserMissedDayOne, UserMissedDayOneText, 1);
    Add<UserMissingNotification>(PrefsKeys::Notifications::UserMissedDayThree, UserMissedDayThreeText, 3);
    Add<UserMissingNotification>(PrefsKeys::Notifications::UserMissedDaySeven, UserMissedDaySevenText, 7);
    // An event without a next start source gets no such reminder. For events A and B with both
    // sources, the two loops give A start, B start, A finish, B finish.
    for (const ProposalEvent& event : events)
        if (event.NextStart())
            Add<LiveOpsStartNextNotification>(std::string(event.NextStartReminderKey()), LiveOpsNextStartText,
                                              event.NextStart());
    for (const ProposalEvent& event : events)
        if (event.FinishSoon())
            Add<LiveOpsFinishSoonNotification>(std::string(event.FinishSoonReminderKey()), LiveOpsFinishSoonText,
                                               event.FinishSoon());

    // Subscribed before the manager is, so that the reminders are registered by the time it schedules them.
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(
        this, &NotificationService::ApplicationState_OnEnteredBackground);
    NotificationManager::Instance()->SetAreNotificationsEnabled(true);
    NotificationManager::Instance()->Initialize();
    // Withdraws what may be left under these ids from before. It has to follow the filling of the
    // list, since it walks that list for the ids.
    UnregisterAllNotifications();
}

// Dates are worked out now, not at construction, so missed days count from the moment the game is
// left: leaving on Monday at 10:00 gives the three-day reminder Thursday at 10:00.
void NotificationService::RegisterAllNotifications() {
    for (const auto& notification : notifications) {
        if (notification->AllowToRegister())
            NotificationManager::Instance()->RegisterLocalNotification(notification->GenerateData());
    }
}

// Withdraws every id without asking `AllowToRegister()`, because a reminder that was allowed when
// registered may have stopped being so since.
void NotificationService::UnregisterAllNotifications() {
    for (const auto& notification : notifications)
        NotificationManager::Instance()->UnregisterLocalNotification(notification->Id());
}

void NotificationService::MarkQueryShowed() {
    CustomPreferenceStore::SetBool(PrefsKeys::Notifications::WasNotificationAllowPopupShowed, true);
}

// True means the game has just left the foreground, false that it has come back.
void NotificationService::ApplicationState_OnEnteredBackground(bool isInBackground) {
    isInBackground ? RegisterAllNotifications() : UnregisterAllNotifications();
}

}  // namespace Inkvale
