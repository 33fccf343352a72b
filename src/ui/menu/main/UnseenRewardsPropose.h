#pragma once

#include <string>
#include <string_view>

#include "core/rewards/UnseenRewards.h"
#include "ui/menu/main/MenuQueuePopup.h"

namespace Inkvale {

/// A step of the main menu's queue that shows the player, in the reward popup, what a start granted for a game that
/// was closed or killed before its screen showed it: a single skin on its own, anything else with the counters of its
/// currencies. The rewards are granted already; the popup's button only puts on the skins. They are forgotten once the
/// popup has hidden, so that a game that ends while it shows shows them again at its next menu, and only then.
class UnseenRewardsPropose final : public MenuQueuePopup {
public:
    /// Adds to the menu's queue, under `name`, the step that shows what `unseen` holds, in the shine of `fxKey`.
    static void Register(std::string name, UnseenRewards unseen, std::string_view fxKey,
                         MainMenuProposeSteps::Place place);

    UnseenRewardsPropose(UnseenRewards unseen, std::string_view fxKey);

    void StartSequenceElementExecution(ProposeSequence* sequence) override;

private:
    bool HasAnythingToShow() const override { return unseen.IsAny(); }

    UnseenRewards unseen;
    std::string fxKey;
};

}  // namespace Inkvale
