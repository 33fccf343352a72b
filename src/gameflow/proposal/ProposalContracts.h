#pragma once

#include <string>
#include <string_view>

#include "core/rewards/RewardData.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"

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
    /// Raised as a visit is about to pay for one of its offers, or to keep one that was paid for, before either is
    /// written: what the visit stands for is written then too, and goes to the store in the same commit.
    static inline Event<> OnOfferPaying;

    virtual ~IProposalRewardScreen() = default;
    virtual void SetReward(const RewardList& rewards) = 0;
    /// Names this visit's offers, so that a second grant of one of them shows in the journal.
    void SetVisitClaim(std::string name) { visitClaim = std::move(name); }

    /// A visit's name, from what the save holds: `KIND:SHOW` for the stored count of the kind's shows, else, for a
    /// visit that no count numbers, `CLAIM>KIND` under the claim that led to it, else `KIND:level:N` for the count of
    /// levels started. Empty while the journal is closed.
    static std::string VisitClaim(std::string_view kind, int showIndex);

protected:
    const std::string& VisitClaimName() const { return visitClaim; }
    /// The offer at `index` of the pack: `VISIT:INDEX`.
    std::string OfferClaim(int index) const;

private:
    std::string visitClaim;
};

}  // namespace Inkvale
