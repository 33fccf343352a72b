#include "engine/base/Guid.h"

#include <fmt/core.h>

#include "engine/base/Random.h"

namespace Inkvale {

Guid Guid::NewGuid() {
    Guid guid;
    // The fixed bits mark it as version 4, the random kind.
    guid.high = (Random::Generator().NextBits() & ~0xF000ull) | 0x4000;
    guid.low = (Random::Generator().NextBits() >> 2) | (1ull << 63);
    return guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Inkvale
