#pragma once

#include "gameflow/proposal/ProposalContracts.h"

namespace Inkvale {

class IPlayerStatisticService;

/// Asks for an amount of a currency, and tells the player who has too little.
class CurrencyProposal final : public Object, public IProposable {
public:
    CurrencyProposal(float amount, CurrencyType type, IPlayerStatisticService* playerStatisticService);

    bool IsAvailable() const override { return true; }
    bool CanPropose() const override { return true; }
    void Propose(Callback<bool> onProposed) override;

private:
    std::pair<float, CurrencyType> currencyForPurchase;
    Ref<IPlayerStatisticService> playerStatisticService;
};

}  // namespace Inkvale
