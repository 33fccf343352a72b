#include "gameflow/proposal/notifications/Reminders.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

void LogIfNotAllowed(const Notification& notification) {
    if (!notification.AllowToRegister()) CustomDebug::Log("Trying to get fire date time for not allowed notification");
}

}  // namespace

DateTime FreeSpinNotification::FireDateTime() const {
    LogIfNotAllowed(*this);
    return DateTime::MaxValue();
}

bool LiveOpsFinishSoonNotification::AllowToRegister() const {
    return event && event->AllowRegisterFinishSoonNotification() &&
           event->FireDateTimeFinishSoonNotification() < DateTime::MaxValue();
}

DateTime LiveOpsFinishSoonNotification::FireDateTime() const {
    LogIfNotAllowed(*this);
    return event ? event->FireDateTimeFinishSoonNotification() : DateTime::MaxValue();
}

bool LiveOpsStartNextNotification::AllowToRegister() const {
    return event && event->AllowRegisterNextStartNotification() &&
           event->FireDateTimeNextStartNotification() < DateTime::MaxValue();
}

DateTime LiveOpsStartNextNotification::FireDateTime() const {
    LogIfNotAllowed(*this);
    return event ? event->FireDateTimeNextStartNotification() : DateTime::MaxValue();
}

}  // namespace Inkvale
