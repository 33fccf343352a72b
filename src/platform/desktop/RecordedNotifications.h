#pragma once

#include "platform/ILocalNotifications.h"

namespace Inkvale {

/// A desktop shows no reminders, so each call goes to the Journal: "channel", "send", "cancel" and "cancel_all".
class RecordedNotifications final : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const SystemNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    int lastId = 0;
};

}  // namespace Inkvale
