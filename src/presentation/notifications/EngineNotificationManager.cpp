/*
 * Passes notifications on to the platform's notification service and keeps no state of its own.
 * `Initialize` registers the channel under the same id that each send names, so it belongs before
 * the first one. The number that the service gives for a send travels as text and is parsed again
 * to cancel it.
 */
#include "presentation/notifications/EngineNotificationManager.h"

#include <charconv>

#include "platform/ILocalNotifications.h"
#include "platform/Platform.h"
#include "presentation/notifications/EngineNotificationSettings.h"

namespace Inkvale {

void EngineNotificationManager::Initialize() {
    using Settings = EngineNotificationSettings;
    Platform::Notifications().RegisterChannel(
        {Settings::ChannelId, Settings::ChannelName, Settings::ChannelDescription});
}

std::string EngineNotificationManager::ScheduleLocalNotification(const std::string& title, const std::string& text,
                                                                 DateTime fireDate) {
    const EngineNotificationSettings& settings = *EngineNotificationSettings::Instance();
    const SystemNotification notification{title, text, settings.smallIconName, settings.largeIconName, fireDate};
    return std::to_string(Platform::Notifications().Send(notification, EngineNotificationSettings::ChannelId));
}

void EngineNotificationManager::ClearNotification(std::string_view identifier) {
    // `from_chars` leaves this 0 in place when no number can be read or it doesn't fit an int;
    // "12" gives 12.
    int id = 0;
    std::from_chars(identifier.data(), identifier.data() + identifier.size(), id);
    Platform::Notifications().Cancel(id);
}

void EngineNotificationManager::ClearAllNotifications() {
    Platform::Notifications().CancelAll();
}

}  // namespace Inkvale
