/*
 * Keeps a list of reminders while the game runs and hands them to the system only when it goes to
 * the background. Registering moves a night-time date to the morning, claims the days that pass
 * the date checks and stores the reminder without scheduling it. On each change between background
 * and foreground the system's notifications and the claimed dates are dropped; on entering the
 * background the stored reminders then claim their dates afresh, in the order of registration, and
 * are sent.
 */
#include "presentation/notifications/NotificationManager.h"

#include "engine/base/ClassWide.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/native/PnApplicationStateRegister.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "platform/Platform.h"
#include "presentation/notifications/EngineNotificationManager.h"

namespace Inkvale {

namespace {

constexpr std::string_view AreNotificationsEnabledKey = "are_notifications_enabled";
constexpr int MinNotificationHour = 10;
constexpr int MaxNotificationHour = 22;
constexpr int HoursInDay = 24;
constexpr TimeSpan MinTimeBetweenNotifications(1, 0, 0);

// 29 February becomes 28 February, since the year after a leap year has no 29th.
DateTime AYearAfter(DateTime date) {
    const int day = date.Month() == 2 ? std::min(date.Day(), 28) : date.Day();
    return DateTime(date.Year() + 1, date.Month(), day) + date.TimeOfDay();
}

}  // namespace

INotificationManager* NotificationManager::Instance() {
    return &ClassWide<NotificationManager>();
}

InitQueueServiceAttribute NotificationManager::InitQueueService() {
    return {6, ServiceType::Of<INotificationManager>()};
}

void NotificationManager::InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                            ErrorCallback onErrorCallback) {
    Initialize();
    onCompleteCallback();
}

void NotificationManager::Initialize() {
    // Subscribed even when notifications are off, so that the handler sees a later change of the
    // setting.
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(
        this, &NotificationManager::Application_OnEnteredBackground);
    areNotificationsEnabled = CustomPreferenceStore::GetBool(AreNotificationsEnabledKey, true);
    if (!areNotificationsEnabled) return;
    EngineNotificationManager::Initialize();
    // Drops reminders registered before this call too, so registering comes after it.
    ClearAllNotifications();
}

void NotificationManager::SetAreNotificationsEnabled(bool value) {
    if (std::exchange(areNotificationsEnabled, value) != value)
        CustomPreferenceStore::SetBool(AreNotificationsEnabledKey, value);
}

bool NotificationManager::RegisterLocalNotification(NotificationData data) {
    if (registeredNotificationsIdentifiers.Contains(data.notificationId)) {
        CustomDebug::LogErrorFormat("Notification id already exists, notification {0} won't be set!",
                                    data.notificationId);
        return false;
    }
    data.fireDate = VerifyDate(data.fireDate);
    // Claims the dates as well as testing them, so it runs only once the id is known to be new. A
    // reminder with no acceptable day is not stored.
    if (ClaimDates(data).empty()) return false;

    // The empty list marks the id as used; system ids join it when the game goes to the
    // background.
    registeredNotificationsIdentifiers[data.notificationId] = {};
    registeredNotifications.push_back(std::move(data));
    return true;
}

void NotificationManager::UnregisterLocalNotification(std::string_view id) {
    const auto record = std::ranges::find(registeredNotifications, id, &NotificationData::notificationId);
    if (record == registeredNotifications.end()) return;

    for (const std::string& systemId : registeredNotificationsIdentifiers.At(id)) {
        EngineNotificationManager::ClearNotification(systemId);
    }
    // Its later days stay claimed until the next change between background and foreground.
    std::erase(notificationDates, record->fireDate);
    // The id may be a view of either entry.
    const std::string key(id);
    registeredNotificationsIdentifiers.Erase(key);
    registeredNotifications.erase(record);
}

void NotificationManager::ClearAllNotifications() {
    notificationDates.clear();
    registeredNotifications.clear();
    registeredNotificationsIdentifiers.clear();
    EngineNotificationManager::ClearAllNotifications();
}

void NotificationManager::Application_OnEnteredBackground(bool isEnteredBackground) {
    EngineNotificationManager::ClearAllNotifications();
    // The claims made at registration must go first, or each reminder would collide with its own
    // dates.
    notificationDates.clear();
    if (!isEnteredBackground || !areNotificationsEnabled) return;
    for (const NotificationData& data : registeredNotifications) ScheduleLocalNotification(data);
}

void NotificationManager::ScheduleLocalNotification(const NotificationData& data) {
    const std::string& title = data.notificationTitle.empty() ? Platform::App().productName : data.notificationTitle;
    for (const DateTime date : ClaimDates(data)) {
        registeredNotificationsIdentifiers[data.notificationId].push_back(
            EngineNotificationManager::ScheduleLocalNotification(title, data.notificationText, date));
    }
}

std::vector<DateTime> NotificationManager::ClaimDates(const NotificationData& data) {
    std::vector<DateTime> claimed;
    // A refused day is skipped and the others still count: three days from the 5th with the 6th
    // taken give the 5th and the 7th. A count of 0 or less claims nothing.
    for (int day = 0; day < data.notificationShowCount; ++day) {
        const DateTime date = data.fireDate.AddDays(day);
        if (!CanRegisterNotificationForDate(date, data.notificationId)) continue;
        notificationDates.push_back(date);
        claimed.push_back(date);
    }
    return claimed;
}

bool NotificationManager::CanRegisterNotificationForDate(DateTime date, const std::string& id) const {
    const DateTime now = DateTime::Now();
    // Accepted dates lie strictly between now and the same moment a year on.
    if (date <= now) {
        CustomDebug::LogWarningFormat("Notification date {0} is less than {1}, notification {2} won't be set!", date,
                                      now, id);
    } else if (date >= AYearAfter(now)) {
        CustomDebug::LogErrorFormat("Notification date is to big, notification {0} won't be set!", id);
    } else if (IsTaken(date)) {
        CustomDebug::LogErrorFormat("Time between notifications less, then minimal, notification {0} won't be set!",
                                    id);
    } else {
        return true;
    }
    return false;
}

bool NotificationManager::IsTaken(DateTime date) const {
    // The distance counts in both directions: beside a claim at 12:00, 11:01 and 12:59 are taken,
    // but 11:00 and 13:00 are free.
    return std::ranges::any_of(
        notificationDates, [&](DateTime claimed) { return (claimed - date).Duration() < MinTimeBetweenNotifications; });
}

DateTime NotificationManager::VerifyDate(DateTime date) const {
    const int hour = date.Hour();
    if (hour >= MinNotificationHour && hour < MaxNotificationHour) return date;

    // 03:40 gets 7 hours added and becomes 10:40 the same day; 23:15 gets 10 - 23 + 24 = 11 and
    // becomes 10:15 the next day. 22:00 already counts as night.
    const DateTime morning = date.AddHours(MinNotificationHour - hour + (hour < MinNotificationHour ? 0 : HoursInDay));
    // Tries twelve hours, from 10 to 21. When all are taken the first is returned, and
    // `ClaimDates` then refuses that day.
    for (int later = 0; later < MaxNotificationHour - MinNotificationHour; ++later) {
        if (!IsTaken(morning.AddHours(later))) return morning.AddHours(later);
    }
    return morning;
}

}  // namespace Inkvale
