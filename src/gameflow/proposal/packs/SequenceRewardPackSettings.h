#pragma once

#include "gameflow/proposal/packs/RewardPackSettings.h"

namespace Inkvale {

/// A pack whose first shows follow an authored sequence and whose later ones are random.
class SequenceRewardPackSettings : public RewardPackSettings {
public:
    /// `showIndex` counts from 0. The pack may have empty slots.
    RewardList GetRewardPack(int showIndex) {
        return CanProposeSequenceData(showIndex) ? SelectSequenceRewardData(GetSequenceData(showIndex))
                                                 : GetCommonShowRewardPack();
    }

    virtual bool CanProposeSequenceData(int i) const = 0;
    virtual RewardList GetSequenceData(int i) const = 0;
    virtual RewardList GetCommonShowRewardPack() = 0;
    virtual RewardList SelectSequenceRewardData(const RewardList& allCurrentSequenceReward) = 0;
};

}  // namespace Inkvale
