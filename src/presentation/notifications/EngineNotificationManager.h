#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Inkvale {

/// Hands notifications to the operating system, and takes them back.
class EngineNotificationManager {
public:
    /// Registers the channel.
    static void Initialize();
    /// Gives the system's id, as decimal text.
    static std::string ScheduleLocalNotification(const std::string& title, const std::string& text, DateTime fireDate);
    /// A text that is no number stands for 0.
    static void ClearNotification(std::string_view identifier);
    static void ClearAllNotifications();
};

}  // namespace Inkvale
