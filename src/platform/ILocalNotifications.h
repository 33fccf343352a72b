#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Inkvale {

struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = DefaultImportance;
};

struct SystemNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
};

/// Reminders that the operating system shows while the game is not running.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Answers the id by which it can be cancelled.
    virtual int Send(const SystemNotification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace Inkvale
