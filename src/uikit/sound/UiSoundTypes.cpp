/*
 * Reads the sound names from the shared asset, either the group names or the names in one group.
 * Both come back as copies, so callers may change them freely.
 */
#include "uikit/sound/UiSoundTypes.h"

#include "engine/base/Fields.h"

namespace Inkvale::UiKit {

std::vector<std::string> UiSoundTypes::GetSoundTypes() {
    std::vector<std::string> groups;
    for (const auto& [group, names] : Instance()->soundTypes) groups.push_back(group);
    return groups;
}

std::vector<std::string> UiSoundTypes::GetSoundsList(std::string_view soundType) {
    return Instance()->soundTypes.GetOr(soundType);
}

void UiSoundTypes::Fields(FieldVisitor& visit) {
    visit("soundTypes", soundTypes);
}

}  // namespace Inkvale::UiKit
