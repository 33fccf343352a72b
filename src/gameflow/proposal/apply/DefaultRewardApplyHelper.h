#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "gameflow/proposal/apply/IRewardApplyHelper.h"

namespace Inkvale {

class RewardData;

/// Grants any reward at once and shows nothing.
class DefaultRewardApplyHelper : public Object, public IRewardApplyHelper {
public:
    void ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) override;
    void Deinitialize() override {}
};

/// The same, as a screen's helper for skins that are to skip their popup.
using ImmediatelyRewardApplyHelper = DefaultRewardApplyHelper;

}  // namespace Inkvale
