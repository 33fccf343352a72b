#pragma once

namespace Inkvale {

/// Its values index a vector, which a scoped enumeration's would not.
struct Axis {
    enum Index { Horizontal, Vertical };

    static constexpr Index Both[] = {Horizontal, Vertical};

    constexpr Axis(Index index) : index(index) {}
    constexpr operator int() const { return index; }
    constexpr Axis Other() const { return index == Horizontal ? Vertical : Horizontal; }

    Index index;
};

}  // namespace Inkvale
