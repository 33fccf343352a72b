#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "engine/base/Guid.h"
#include "engine/base/Ref.h"

namespace Inkvale {

/// What tweens are found by: an object (`this`, a `Ref`, a share), the address of anything else, or a `Guid`.
/// A component, its transform and its scene object are three different keys. A null key finds nothing.
class TweenKey {
    using Bits = std::array<std::uint64_t, 2>;

public:
    TweenKey() = default;
    TweenKey(std::nullptr_t) {}

    template <class T>
    TweenKey(const T* pointer) {
        if constexpr (std::is_polymorphic_v<T>) {
            lifetime = LifetimeOf(dynamic_cast<const Object*>(pointer));
        }
        if (!lifetime.IsSet()) bits[0] = reinterpret_cast<std::uintptr_t>(pointer);
    }
    template <class T>
    TweenKey(const Ref<T>& reference) : lifetime(reference.GetLifetime()) {}
    template <class T>
    TweenKey(const std::shared_ptr<T>& share) : TweenKey(share.get()) {}
    TweenKey(const Guid& guid) : bits(std::bit_cast<Bits>(guid)) {}

    bool IsSet() const { return *this != TweenKey(); }
    /// It stood for an object that no longer exists.
    bool IsGone() const { return lifetime.IsSet() && !lifetime.IsAlive(); }
    bool operator==(const TweenKey&) const = default;

private:
    Lifetime lifetime;
    Bits bits{};
};

}  // namespace Inkvale
