#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "gameflow/proposal/notifications/INotificationService.h"
#include "gameflow/proposal/notifications/Notification.h"

namespace Inkvale {

class ProposalEvent;

/// Keeps the game's reminders (the free spin, the missed days and the live events) and registers them on going to
/// the background.
class NotificationService final : public Object, public INotificationService {
public:
    /// Whether the player may be asked to allow notifications.
    static bool IsNotificationQueryAvailable();

    /// Reminds of each event that has reminder keys: first of every next start, then of every end, each in the order
    /// of the events.
    explicit NotificationService(const std::vector<ProposalEvent>& events);

    void RegisterAllNotifications() override;
    void UnregisterAllNotifications() override;
    void MarkQueryShowed() override;

private:
    template <class Kind, class... Args>
    void Add(Args... args) {
        notifications.push_back(std::make_unique<Kind>(args...));
    }
    void ApplicationState_OnEnteredBackground(bool isInBackground);

    std::vector<std::unique_ptr<Notification>> notifications;
};

}  // namespace Inkvale
