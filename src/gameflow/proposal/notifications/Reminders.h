#pragma once

#include "engine/base/Ref.h"
#include "gameflow/proposal/liveops/LiveOpsNotificationSources.h"
#include "gameflow/proposal/notifications/Notification.h"

namespace Inkvale {

/// The wheel's free spin is ready again: allowed while the player has used it, for the wheel's next refresh. Without a
/// wheel it is never allowed.
class FreeSpinNotification final : public Notification {
public:
    using Notification::Notification;

    bool AllowToRegister() const override;
    DateTime FireDateTime() const override;
};

/// Calls back a player who has not played for so many days.
class UserMissingNotification final : public Notification {
public:
    UserMissingNotification(std::string id, std::string text, int missedDays)
        : Notification(std::move(id), std::move(text)), missedDays(missedDays) {}

    bool AllowToRegister() const override { return true; }
    DateTime FireDateTime() const override { return DateTime::Now().AddDays(missedDays); }

private:
    int missedDays;
};

/// Neither of these two is allowed without its event.
class LiveOpsFinishSoonNotification final : public Notification {
public:
    LiveOpsFinishSoonNotification(std::string id, std::string text, ILiveOpsFinishSoonNotification* event)
        : Notification(std::move(id), std::move(text)), event(event) {}

    bool AllowToRegister() const override;
    DateTime FireDateTime() const override;

private:
    Ref<ILiveOpsFinishSoonNotification> event;
};

class LiveOpsStartNextNotification final : public Notification {
public:
    LiveOpsStartNextNotification(std::string id, std::string text, ILiveOpsNextStartNotification* event)
        : Notification(std::move(id), std::move(text)), event(event) {}

    bool AllowToRegister() const override;
    DateTime FireDateTime() const override;

private:
    Ref<ILiveOpsNextStartNotification> event;
};

}  // namespace Inkvale
