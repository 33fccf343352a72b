/*
 * Names the JSON keys of a player profile, used by LocalUserGpgs to read the signed-in player and
 * by ToString.
 */
#include "foundation/playgames/NativeUserProfile.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void NativeUserProfile::Fields(FieldVisitor& visit) {
    visit("id", id);
    visit("name", name);
    visit("displayName", displayName);
    visit("title", title);
    visit("iconImageUri", iconImageUri);
    visit("hiResImageUri", hiResImageUri);
}

std::string NativeUserProfile::ToString() const {
    return ToJson(*this).Dump();
}

}  // namespace Inkvale
