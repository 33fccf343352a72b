/*
 * Decides for the free spin and live event reminders whether they may be registered and when they
 * fire. Both answers are read from the wheel controller or the event source at each call, so they
 * follow the current state. `DateTime::MaxValue()` stands for having no date.
 */
#include "gameflow/proposal/notifications/Reminders.h"

#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"

namespace Inkvale {

namespace {

// Only logs; the caller goes on and still returns a date. The service asks for permission before
// it generates the data.
void LogIfNotAllowed(const Notification& notification) {
    if (!notification.AllowToRegister()) CustomDebug::Log("Trying to get fire date time for not allowed notification");
}

// Checks that the services exist before touching them, so callers get null and not a failed
// lookup.
SpinRouletteController* Roulette() {
    return GameServices::IsInstanceExist() ? GameServices::Instance()->ProposalService()->SpinRouletteController()
                                           : nullptr;
}

}  // namespace

// While a free spin is waiting there is no refresh to announce, so the reminder is refused.
bool FreeSpinNotification::AllowToRegister() const {
    const SpinRouletteController* roulette = Roulette();
    return roulette != nullptr && !roulette->IsFreeSpinAvailable();
}

DateTime FreeSpinNotification::FireDateTime() const {
    LogIfNotAllowed(*this);
    const SpinRouletteController* roulette = Roulette();
    return roulette ? roulette->NextRefreshDate() : DateTime::MaxValue();
}

// The null test must come first, as the later ones call through `event`. The strict comparison
// refuses an event that allows the reminder but has no date to give.
bool LiveOpsFinishSoonNotification::AllowToRegister() const {
    return event && event->AllowRegisterFinishSoonNotification() &&
           event->FireDateTimeFinishSoonNotification() < DateTime::MaxValue();
}

DateTime LiveOpsFinishSoonNotification::FireDateTime() const {
    LogIfNotAllowed(*this);
    return event ? event->FireDateTimeFinishSoonNotification() : DateTime::MaxValue();
}

// The same three tests as for the finish, put to the next start source.
bool LiveOpsStartNextNotification::AllowToRegister() const {
    return event && event->AllowRegisterNextStartNotification() &&
           event->FireDateTimeNextStartNotification() < DateTime::MaxValue();
}

DateTime LiveOpsStartNextNotification::FireDateTime() const {
    LogIfNotAllowed(*this);
    return event ? event->FireDateTimeNextStartNotification() : DateTime::MaxValue();
}

}  // namespace Inkvale
