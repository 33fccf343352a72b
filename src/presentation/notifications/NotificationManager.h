#pragma once

#include "engine/base/Object.h"
#include "foundation/contracts/INotificationManager.h"
#include "foundation/services/IInitializableService.h"

namespace Inkvale {

struct InitQueueServiceAttribute;

/// Keeps reminders between 10:00 and 22:00, within the next year and an hour apart. The system holds them only while
/// the game is in the background.
class NotificationManager final : public Object, public INotificationManager, public IInitializableService {
public:
    /// The one that the game registers its reminders with. The start-up queue makes another, which stays empty.
    static INotificationManager* Instance();
    static InitQueueServiceAttribute InitQueueService();

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    /// Whoever registers reminders on going to the background must have subscribed to that before this call.
    void Initialize() override;

    bool AreNotificationsEnabled() const override { return areNotificationsEnabled; }
    void SetAreNotificationsEnabled(bool value) override;
    const Identifiers& RegisteredNotificationsIdentifiers() const override {
        return registeredNotificationsIdentifiers;
    }

    bool RegisterLocalNotification(NotificationData data) override;
    void UnregisterLocalNotification(std::string_view id) override;
    void ClearAllNotifications() override;

private:
    void Application_OnEnteredBackground(bool isEnteredBackground);
    void ScheduleLocalNotification(const NotificationData& data);
    /// Claims each of its days that is acceptable, and gives those.
    std::vector<DateTime> ClaimDates(const NotificationData& data);
    bool CanRegisterNotificationForDate(DateTime date, const std::string& id) const;
    bool IsTaken(DateTime date) const;
    /// Moves a time of night to the first free hour of the morning.
    DateTime VerifyDate(DateTime date) const;

    bool areNotificationsEnabled = true;
    std::vector<NotificationData> registeredNotifications;
    Identifiers registeredNotificationsIdentifiers;
    /// The claimed dates.
    std::vector<DateTime> notificationDates;
};

}  // namespace Inkvale
