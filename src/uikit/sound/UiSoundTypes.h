#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale::UiKit {

/// The names by which the kit's widgets know their sounds, in groups, for whoever authors a `UiSoundPlayer`.
class UiSoundTypes final : public AssetSingleton<UiSoundTypes> {
public:
    static std::vector<std::string> GetSoundTypes();
    /// Empty for an unknown group.
    static std::vector<std::string> GetSoundsList(std::string_view soundType);

    void Fields(FieldVisitor& visit) override;

private:
    OrderedMap<std::string, std::vector<std::string>> soundTypes;
};

}  // namespace Inkvale::UiKit
