/*
 * Lists an achievement's JSON keys in one place, so that parsing and ToString agree on them.
 */
#include "foundation/playgames/NativeAchievement.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void NativeAchievement::Fields(FieldVisitor& visit) {
    // The quoted keys, not the member names, are what must match the JSON from the helper library.
    visit("id", id);
    visit("name", name);
    visit("description", description);
    visit("xpValue", xpValue);
    visit("state", state);
    visit("type", type);
    visit("lastUpdatedTimestamp", lastUpdatedTimestamp);
    visit("currentSteps", currentSteps);
    visit("totalSteps", totalSteps);
    visit("revealedImageUri", revealedImageUri);
    visit("unlockedImageUri", unlockedImageUri);
}

std::string NativeAchievement::ToString() const {
    return ToJson(*this).Dump();
}

}  // namespace Inkvale
