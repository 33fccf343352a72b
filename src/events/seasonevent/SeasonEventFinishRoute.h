#pragma once

#include "levels/finishers/ILevelFinishRoute.h"

namespace Inkvale {

class SeasonEventProposeController;

/// After a won level, the season's screen, when the return rule of the A/B data says so. Asked while the level's
/// points are not yet the player's; it also decides whether the menu's season entry shows its alert.
class SeasonEventFinishRoute final : public ILevelFinishRoute {
public:
    explicit SeasonEventFinishRoute(SeasonEventProposeController* season) : season(season) {}

    Callback<> FindScreen(const Callback<>& home) override;

private:
    bool IsDue() const;
    static void OpenScreen(const Callback<>& home);

    SeasonEventProposeController* season;
};

}  // namespace Inkvale
