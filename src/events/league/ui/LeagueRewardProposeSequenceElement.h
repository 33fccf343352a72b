#pragma once

#include <string>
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
    /// Forgets the stored copy of a claimed period's rewards, once they are granted.
    static void ForgetFinishRewards();
    void Complete();
    /// Shows rewards on the menu's reward screen. They are granted as it opens, and the menu's balances behind it
    /// count up to them then, not when it closes.
    void ShowRewards(const RewardList& rewards, std::string_view textKey, Callback<> onHidden, const std::string& claim,
                     Callback<> onGranted = nullptr);
    /// Shows rewards granted already on the multiple-rewards screen, on the next tick, as the menu shows those that it
    /// grants; `onHidden` runs a tick after it has hidden. False when the screen cannot show, and nothing runs.
    void ShowGranted(const RewardList& rewards, std::string_view textKey, Callback<> onHidden);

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

/// The end of a league period: its board, then its rewards; one period after another.
class LeagueFinishRewardProposeSequenceElement final : public LeagueRewardProposeSequenceElement {
public:
    using LeagueRewardProposeSequenceElement::LeagueRewardProposeSequenceElement;
    void Propose() override;

private:
    void OnRewardsShown();
};

/// The move to a new league.
class NewLeagueProposeSequenceElement final : public LeagueRewardProposeSequenceElement {
public:
    using LeagueRewardProposeSequenceElement::LeagueRewardProposeSequenceElement;
    void Propose() override;
};

}  // namespace Inkvale
