#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Inkvale {

/// One local notification.
struct NotificationData {
    std::string notificationId;
    std::string notificationText;
    DateTime fireDate;
    int notificationShowCount = 0;
    std::string notificationTitle;
    /// Passed back to the game when the notification opens it.
    std::string intentData;
};

}  // namespace Inkvale
