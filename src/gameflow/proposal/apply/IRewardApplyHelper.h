#pragma once

#include <memory>

#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Callback.h"

namespace Inkvale {

class RewardData;

/// One way to hand a reward to the player. `Deinitialize` stops what it still plays, without calling back.
class IRewardApplyHelper : public IDeinitializable {
public:
    /// `onClaimed` runs once the player has seen the reward arrive.
    virtual void ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) = 0;
};

}  // namespace Inkvale
