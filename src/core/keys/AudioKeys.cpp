/*
 * Builds the key list of each category from the .inc that also declares its constants, so a key
 * added there appears in both.
 */
#include "core/keys/AudioKeys.h"

namespace Inkvale::AudioKeys {

// Here an entry gives only its constant's name and a comma; the header makes it a definition.
#define KEY(name, text) name,

std::span<const std::string_view> Ui::All() {
    static constexpr std::string_view keys[] = {
#include "core/keys/UiAudioKeys.inc"
    };
    return keys;
}

std::span<const std::string_view> Ingame::All() {
    static constexpr std::string_view keys[] = {
#include "core/keys/IngameAudioKeys.inc"
    };
    return keys;
}

std::span<const std::string_view> Music::All() {
    static constexpr std::string_view keys[] = {
#include "core/keys/MusicAudioKeys.inc"
    };
    return keys;
}

#undef KEY

}  // namespace Inkvale::AudioKeys
