#pragma once

namespace Inkvale {

/// Asks for the game's reminders when it goes to the background, and withdraws them when it is back.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void RegisterAllNotifications() = 0;
    virtual void UnregisterAllNotifications() = 0;
    /// Notes that the player has been asked about notifications.
    virtual void MarkQueryShowed() = 0;
};

}  // namespace Inkvale
