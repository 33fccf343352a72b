/*
 * Adds up tick time and, once the period is reached, restarts the count and calls the subclass's
 * hook.
 */
#include "core/pool/PeriodicPoolComponent.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PeriodicPoolComponent::Fields(FieldVisitor& visit) {
    visit("initialTime", initialTime);
}

void PeriodicPoolComponent::CustomUpdate(float deltaTime) {
    // Tested before adding: with a period of 1 and ticks of 0.5, the third tick fires.
    if (initialTime > watchedTime) {
        watchedTime += deltaTime;
        return;
    }
    Refresh();
    OnPeriodEnded();
}

}  // namespace Inkvale
