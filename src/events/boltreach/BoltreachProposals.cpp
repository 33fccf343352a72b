/*
 * Pairs each kind of offer with a check against its A/B list and a call to the loader that shows
 * it. IsAnyProposalAvailable searches the pairs in order, and LoadProposal uses the same search,
 * so what is announced for a level number is also what gets loaded.
 */
#include "events/boltreach/BoltreachProposals.h"

#include <algorithm>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/ProposalsLoader.h"

namespace Inkvale {
namespace {

// A plain linear search, so the lists need not be sorted.
bool Contains(const std::vector<int>& levelNumbers, int levelNumber) {
    return std::ranges::find(levelNumbers, levelNumber) != levelNumbers.end();
}

}  // namespace

// The stored functions capture this, so the object has to stay at its address: a copy or a move
// would leave them pointing at the old one.
BoltreachProposals::BoltreachProposals(IAbTestService* abTestService, ProposalsLoader* proposalsLoader)
    : abTestService(*abTestService), proposalsLoader(proposalsLoader) {
    // The order of these entries is the priority: if number 5 is in both the premium shop and the
    // roulette list, the premium shop is shown.
    proposals.push_back({[this](GameMode mode, int number) { return IsPremiumShopAvailable(mode, number); },
                         [this](GameMode mode) { this->proposalsLoader->PremiumShopInstantShow(mode); }});
    proposals.push_back({[this](GameMode mode, int number) { return IsRouletteAvailable(mode, number); },
                         [this](GameMode mode) { this->proposalsLoader->RouletteInstantShow(mode); }});
    proposals.push_back({[this](GameMode mode, int number) { return IsForceMeterAvailable(mode, number); },
                         [this](GameMode mode) { this->proposalsLoader->ForcemeterInstantShow(mode); }});
}

bool BoltreachProposals::IsPremiumShopAvailable(GameMode, int levelNumber) const {
    return Contains(abTestService.CommonData().boltreachSpinOffPremiumShopIndexes, levelNumber);
}

bool BoltreachProposals::IsRouletteAvailable(GameMode, int levelNumber) const {
    return Contains(abTestService.CommonData().boltreachSpinOffRouletteIndexes, levelNumber);
}

bool BoltreachProposals::IsForceMeterAvailable(GameMode, int levelNumber) const {
    return Contains(abTestService.CommonData().boltreachSpinOffForcemeterIndexes, levelNumber);
}

// The constructor makes no entry for bosses, so a boss number alone does not count as an offer.
bool BoltreachProposals::IsBossAvailable(GameMode, int levelNumber) const {
    return Contains(abTestService.CommonData().boltreachSpinOffBossIndexes, levelNumber);
}

bool BoltreachProposals::IsAnyProposalAvailable(GameMode mode, int levelNumber, const Proposal** proposal) const {
    const auto found = std::ranges::find_if(
        proposals, [&](const Proposal& candidate) { return candidate.IsAvailable(mode, levelNumber); });
    // Points into the member list, so it is valid only as long as this object; it is set to null
    // when nothing is due.
    if (proposal != nullptr) *proposal = found != proposals.end() ? &*found : nullptr;
    return found != proposals.end();
}

void BoltreachProposals::LoadProposal(GameMode mode, int levelNumber) const {
    const Proposal* proposal = nullptr;
    // With no offer due, this logs and returns without loading anything, so callers check first.
    if (!IsAnyProposalAvailable(mode, levelNumber, &proposal) || proposal == nullptr) {
        return CustomDebug::LogFormat("Proposal for mode {0} and index {1} is not available", EnumName(mode),
                                      levelNumber);
    }
    proposal->LoadAction(mode);
}

}  // namespace Inkvale
