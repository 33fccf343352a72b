/*
 * Looks the lantern event up at every call instead of keeping a pointer, so a press without one
 * does nothing.
 */
#include "events/lantern/LanternEntry.h"

#include "events/lantern/LanternEvent.h"

namespace Inkvale {

Inkvale::LiveOpsProposeController* LanternEntry::LiveOpsProposeController() const {
    return LanternEvent::Find();
}

void LanternEntry::OnClickOpenButton(bool) {
    if (LanternEvent* event = LanternEvent::Find()) event->Propose();
}

}  // namespace Inkvale
