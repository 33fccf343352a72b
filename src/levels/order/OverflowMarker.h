#pragma once

#include "levels/order/ModeData.h"

namespace Inkvale {

/// Counts and stores, for each mode, how often the player has run through its whole order.
class OverflowMarker {
public:
    explicit OverflowMarker(const ModesPack& modesData);

    int SublevelsCount(GameMode mode) const;
    /// The passes that lie before that index.
    int CurrentOverflowsCount(GameMode mode, int index) const;
    /// The passes that have been recorded.
    int GetOverflowsCount(GameMode mode) const { return GetElement(mode); }
    bool WasModeOverflowed(GameMode mode) const { return overflowsDict.GetOr(mode) > 0; }
    /// Whether the index lies in a pass that is not recorded yet.
    bool IsModeOverflowed(GameMode mode, int index) const;
    void AddOverflow(GameMode mode, int index) { AddElement(mode, CurrentOverflowsCount(mode, index)); }

    int GetElement(GameMode mode) const;
    void AddElement(GameMode mode, int value);

private:
    const ModesPack& modesData;
    OrderedMap<GameMode, int> overflowsDict;
};

}  // namespace Inkvale
