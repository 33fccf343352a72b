#pragma once

#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "ui/menu/main/MainMenuProposeSteps.h"

namespace Inkvale {

class LeagueRewardProposeSequenceElement;

/// The league's part of the main menu's queue: the chests of the points reached, the end of a period, the move to a
/// new league, in this order, after all of the widgets. They run only while the league is reachable and available.
class LeagueMenuProposeSteps final : public Object, public IMainMenuProposeSteps {
public:
    explicit LeagueMenuProposeSteps(UiMainMenuScreen* menu);

    static bool IsLeagueProposeAvaible();

    void Append(ProposeSequence& sequence) override;
    bool NeedsAnyPropose() const override;

private:
    /// Kept here: a step that is gone ends the queue.
    std::vector<std::shared_ptr<LeagueRewardProposeSequenceElement>> steps;
};

}  // namespace Inkvale
