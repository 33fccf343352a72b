/*
 * Keeps the switch in the preference store, where the presence of the key, not its value, marks a
 * change; deleting the key therefore makes `Decide` fall back to the built-in value.
 */
#include "core/abtest/CommonMechanicAvailability.h"

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

bool CommonMechanicAvailability::IsMechanicAvailable() const {
    return DefaultValue() && CustomPreferenceStore::GetBool(key, DefaultValue());
}

bool CommonMechanicAvailability::WasAvailabilityChanged() const {
    return CustomPreferenceStore::HasKey(key);
}

void CommonMechanicAvailability::ChangeMechanicAvailability(bool isAvailable) {
    CustomPreferenceStore::SetBool(key, isAvailable);
}

void CommonMechanicAvailability::ResetAvailability() {
    CustomPreferenceStore::DeleteKey(key);
}

}  // namespace Inkvale
