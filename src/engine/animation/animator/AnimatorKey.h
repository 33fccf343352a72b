#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Inkvale {

/// The hashed name of an animator's state or parameter. Texts convert to it; a `constexpr` one is hashed once.
class AnimatorKey {
public:
    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    bool operator==(const AnimatorKey&) const = default;

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace Inkvale
