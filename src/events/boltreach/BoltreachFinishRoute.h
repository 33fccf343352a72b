#pragma once

#include "levels/finishers/ILevelFinishRoute.h"

namespace Inkvale {

class BoltreachProposeController;

/// A level of the spin-off event's mode, won while the event runs, goes back to the event's map instead of the menu,
/// and its sublevels go on at the point at which the event stands.
class BoltreachFinishRoute final : public ILevelFinishRoute {
public:
    explicit BoltreachFinishRoute(BoltreachProposeController* boltreach) : boltreach(boltreach) {}

    Callback<> FindHome() override;
    /// The point at which the event stands.
    std::optional<std::pair<GameMode, int>> FindNextSublevel() override;

private:
    BoltreachProposeController* boltreach;
};

}  // namespace Inkvale
