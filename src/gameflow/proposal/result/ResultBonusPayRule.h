#pragma once

#include "gameflow/proposal/result/ResultRewardController.h"
#include "levels/environment/ILevelPayRule.h"

namespace Inkvale {

/// The result's video multiplies what a level collected by a factor that falls while the player waits.
class ResultBonusPayRule final : public ILevelPayRule {
public:
    explicit ResultBonusPayRule(const ResultRewardController* offer) : offer(offer) {}

    std::optional<float> BonusMultiplier(int passedSeconds) const override {
        return static_cast<float>(offer->CurrencyMultiplier(passedSeconds));
    }

private:
    const ResultRewardController* offer;
};

}  // namespace Inkvale
