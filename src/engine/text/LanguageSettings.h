#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"

namespace Inkvale {

/// The languages of the game. The first is the default, and the one that the bake holds the others against.
class LanguageSettings final : public Asset {
public:
    static constexpr std::string_view AssetPath = "settings/LanguageSettings";

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    /// Each name with its ISO 639 code, which is also its folder under texts/.
    OrderedMap<std::string, std::string> languages;
};

}  // namespace Inkvale
