#pragma once

#include "events/seasonevent/SeasonEventProposeController.h"
#include "levels/environment/ILevelPayRule.h"

namespace Inkvale {

/// While the season runs, the end of a whole level pays its points.
class SeasonEventPointsPayRule final : public ILevelPayRule {
public:
    explicit SeasonEventPointsPayRule(const SeasonEventProposeController* season) : season(season) {}

    std::optional<std::pair<CurrencyType, float>> LevelEndPay() const override {
        if (!season->ShouldCollectPoints()) return std::nullopt;
        return std::pair{CurrencyType::SeasonEventPoints, season->PointsPerLevelEnd()};
    }

private:
    const SeasonEventProposeController* season;
};

}  // namespace Inkvale
