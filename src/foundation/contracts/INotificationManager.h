#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "foundation/data/NotificationData.h"

namespace Inkvale {

/// Reminders that the system shows while the game is not running.
class INotificationManager {
public:
    using Identifiers = OrderedMap<std::string, std::vector<std::string>>;

    virtual ~INotificationManager() = default;

    virtual bool AreNotificationsEnabled() const = 0;
    /// Stored, and applied when the game next goes to the background.
    virtual void SetAreNotificationsEnabled(bool value) = 0;
    /// For each registered id, the system's ids of what was scheduled for it.
    virtual const Identifiers& RegisteredNotificationsIdentifiers() const = 0;

    virtual void Initialize() = 0;
    /// False when its id is taken or none of its days is acceptable.
    virtual bool RegisterLocalNotification(NotificationData data) = 0;
    virtual void UnregisterLocalNotification(std::string_view id) = 0;
    virtual void ClearAllNotifications() = 0;
};

}  // namespace Inkvale
