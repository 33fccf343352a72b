#pragma once

#include "engine/base/Callback.h"
#include "gameflow/proposal/rewards/RewardData.h"

namespace Inkvale {

/// Whether a proposal's feature is there at all.
class IAvailable {
public:
    virtual ~IAvailable() = default;
    virtual bool IsAvailable() const = 0;
};

/// How an offer is made, apart from whether it may be.
class IProposeImplementation {
public:
    virtual ~IProposeImplementation() = default;
    /// `onProposed` hears whether the proposal succeeded.
    virtual void Propose(Callback<bool> onProposed) = 0;
};

/// Something that can be offered to the player.
class IProposable : public IAvailable, public IProposeImplementation {
public:
    virtual bool CanPropose() const = 0;
};

/// A proposal that the menu marks until the player has seen it.
class IAlertable {
public:
    virtual ~IAlertable() = default;
    virtual bool CanShowAlert() const = 0;
    virtual void OnProposalWasShown() = 0;
};

/// Counts how often it was shown, in the preference store.
class IShowsCount {
public:
    virtual ~IShowsCount() = default;
    int ShowsCount() const;
    void SetShowsCount(int count);

private:
    virtual std::string_view ShowsCountKey() const = 0;
};

/// A screen that an after-level proposal fills with its offers.
class IProposalRewardScreen {
public:
    virtual ~IProposalRewardScreen() = default;
    virtual void SetReward(const RewardList& rewards) = 0;
};

}  // namespace Inkvale
