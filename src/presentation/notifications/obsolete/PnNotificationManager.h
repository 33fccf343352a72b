#pragma once

#include "presentation/notifications/obsolete/NotificationData.h"

namespace Inkvale {

/// The older way to notifications, through the native helper library. The game uses `NotificationManager`.
class PnNotificationManager {
public:
    /// Takes the look from the settings.
    static void Init();
    static void ScheduleLocalNotification(std::string notificationKey, std::string notificationId, std::string title,
                                          std::string description, DateTime fireDate, int daysRepeat);
    static void ScheduleLocalNotification(const Obsolete::NotificationData& data);
    static void CancelAllLocalNotification(const std::string& notificationKey);
};

}  // namespace Inkvale
