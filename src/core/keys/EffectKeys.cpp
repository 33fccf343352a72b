/*
 * Lists the effect keys from the same entries that declare them.
 */
#include "core/keys/EffectKeys.h"

namespace Inkvale {

std::span<const std::string_view> EffectKeys::All() {
#define KEY(name) name,
    // Static, because the returned span only points at the array.
    static constexpr std::string_view keys[] = {
#include "core/keys/EffectKeys.inc"
    };
#undef KEY
    return keys;
}

}  // namespace Inkvale
