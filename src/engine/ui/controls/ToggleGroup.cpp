/*
 * Remembers the toggle that was last switched on and switches it off when another one reports
 * itself through Choose.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Toggle.h"

namespace Inkvale {

void ToggleGroup::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("allowsSwitchOff", allowsSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    // A toggle that was switched off stays recorded, so its own state decides.
    return active && active->IsOn() ? active.Get() : nullptr;
}

void ToggleGroup::Choose(Toggle& toggle) {
    // Recorded first, so that listeners to the old toggle's event already find the new one active.
    Toggle* previous = std::exchange(active, &toggle);
    if (previous && previous != &toggle) previous->SetOn(false);
}

}  // namespace Inkvale
