#pragma once

#include "events/league/LeagueProposeController.h"
#include "levels/environment/ILevelPayRule.h"

namespace Inkvale {

/// While the league collects, every enemy killed pays a skull.
class LeagueSkullsPayRule final : public ILevelPayRule {
public:
    explicit LeagueSkullsPayRule(const LeagueProposeController* league) : league(league) {}

    bool PaysForEachKill(CurrencyType type) const override {
        return type == CurrencyType::Skulls && league->IsSkullsCollectAvailable();
    }

private:
    const LeagueProposeController* league;
};

}  // namespace Inkvale
