#pragma once

#include <optional>

#include "gameflow/proposal/result/RewardController.h"

namespace Inkvale {

/// Counts the levels of all modes together. The result screen reads the counter as the level found it.
class SingleModeRewardController : public RewardController {
public:
    /// The allow switch has no part in this.
    virtual bool IsAvailable() const;

    int CompletedLevelsCounter() const;
    void SetCompletedLevelsCounter(int value);

protected:
    SingleModeRewardController(std::string levelsCounterKey, std::string uaAllowKey, std::string uaDeltaLevelsKey,
                               IAbTestService* abTestService, ILevelEnvironment* levelEnvironment);

    void CountLevelEnd(GameMode mode) override;
    void OnGainStored() override;
    void OnLevelGone() override;

private:
    int StoredCounter() const;

    std::string levelsCounterKey;
    /// The counter before the level's decision, from the decision's commit until the level has gone.
    std::optional<int> counterBefore;
    std::optional<int> countedFrom;
};

}  // namespace Inkvale
