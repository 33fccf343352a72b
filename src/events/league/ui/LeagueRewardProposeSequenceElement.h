#pragma once

#include <string_view>

#include "core/rewards/RewardData.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/widgets/IProposeSequenceElement.h"

namespace Inkvale {

class LeagueProposeController;
class UiMainMenuScreen;

/// A step of the menu's propose sequence that shows what the league has for the player. It looks the league up at
/// each use, and is done at once when there is none or nothing to show.
class LeagueRewardProposeSequenceElement : public Object, public IProposeSequenceElement {
public:
    explicit LeagueRewardProposeSequenceElement(UiMainMenuScreen* screen) : uiMainMenuScreen(screen) {}

    void StartSequenceElementExecution(ProposeSequence* sequence) override;
    void StopSequenceElementExecution() override { OnCompleteSequenceElement.Clear(); }
    /// Shows the next thing, or completes the step.
    virtual void Propose() = 0;

protected:
    static LeagueProposeController* League();
    void Complete();
    /// Shows rewards granted already on the multiple-rewards screen, on the next tick, as the menu shows those that it
    /// grants; `onHidden` runs a tick after it has hidden. When the menu has gone by then, `onMenuGone` runs instead;
    /// without it, or without the screen, the step completes and what was to show waits for the next menu.
    void ShowGranted(const RewardList& rewards, std::string_view textKey, Callback<> onHidden,
                     Callback<> onMenuGone = nullptr);

    Ref<UiMainMenuScreen> uiMainMenuScreen;
    Ref<ProposeSequence> sequence;
};

/// The chests that the league's points reached, granted as they were counted: one screen for each, each forgotten once
/// it has been shown. A game that ended first shows them at its next menu.
class LeagueIntermediateRewardProposeSequenceElement final : public LeagueRewardProposeSequenceElement {
public:
    using LeagueRewardProposeSequenceElement::LeagueRewardProposeSequenceElement;
    void Propose() override;
};

/// The end of a league period, paid as it was decided: its board, then what the place paid; one period after another.
/// It is forgotten once both have been shown, or once the menu has gone after the board, and a game that ended first
/// shows it again.
class LeagueFinishRewardProposeSequenceElement final : public LeagueRewardProposeSequenceElement {
public:
    using LeagueRewardProposeSequenceElement::LeagueRewardProposeSequenceElement;
    void Propose() override;

private:
    void OnEndShown();
    void OnRewardsShown();
};

/// The move to a new league, stored as the period's end was decided, and forgotten once its screen has hidden.
class NewLeagueProposeSequenceElement final : public LeagueRewardProposeSequenceElement {
public:
    using LeagueRewardProposeSequenceElement::LeagueRewardProposeSequenceElement;
    void Propose() override;
};

}  // namespace Inkvale
