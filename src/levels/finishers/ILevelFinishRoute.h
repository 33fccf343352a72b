#pragma once

#include <optional>
#include <utility>

#include "core/enums/GameMode.h"
#include "engine/base/Callback.h"

namespace Inkvale {

/// A way on from a won level into the meta game: a screen that takes the place of the next level or the menu, or a
/// place that the player goes back to instead of the menu. The layer that owns the screen registers its route with
/// `LevelFinishRoutes` when the services are built. Every route is asked while the level is still loaded.
class ILevelFinishRoute {
public:
    virtual ~ILevelFinishRoute() = default;

    /// Where the player goes back to from this level instead of the menu; empty for the menu.
    virtual Callback<> FindHome() { return {}; }
    /// The route's screen, when it is due after this level, as the way to open it once the level has gone; empty
    /// when it is not due. `home` is where the screen's close leads, empty for the menu.
    virtual Callback<> FindScreen(const Callback<>& home) { return {}; }
    /// Whether the screen that is due must wait until the menu has shown what this level brought.
    virtual bool ShouldHoldScreen() { return false; }
    /// Keeps the screen that is due until the menu calls for it. Called after the level has gone, before the menu
    /// loads.
    virtual void HoldScreen(Callback<> screen) {}
    /// The mode and the level index that follow a sublevel of a mode that this route leads through; none for the
    /// others.
    virtual std::optional<std::pair<GameMode, int>> FindNextSublevel() { return std::nullopt; }
};

}  // namespace Inkvale
