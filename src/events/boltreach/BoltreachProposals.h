#pragma once

#include <functional>
#include <vector>

#include "core/enums/GameMode.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class IAbTestService;
class ProposalsLoader;

/// The offers that stand in for some levels of a spin-off map. Level numbers count from 1; the A/B lists decide them,
/// whatever the mode.
class BoltreachProposals {
public:
    struct Proposal {
        std::function<bool(GameMode, int)> IsAvailable;
        std::function<void(GameMode)> LoadAction;
    };

    BoltreachProposals(IAbTestService* abTestService, ProposalsLoader* proposalsLoader);

    bool IsPremiumShopAvailable(GameMode mode, int levelNumber) const;
    bool IsRouletteAvailable(GameMode mode, int levelNumber) const;
    bool IsForceMeterAvailable(GameMode mode, int levelNumber) const;
    /// Only a look; a boss is a level.
    bool IsBossAvailable(GameMode mode, int levelNumber) const;

    /// The first offer of the list that is due there.
    bool IsAnyProposalAvailable(GameMode mode, int levelNumber, const Proposal** proposal = nullptr) const;
    void LoadProposal(GameMode mode, int levelNumber) const;

private:
    const IAbTestService& abTestService;
    Ref<ProposalsLoader> proposalsLoader;
    std::vector<Proposal> proposals;
};

}  // namespace Inkvale
