#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/apply/IRewardApplyHelper.h"

namespace Inkvale {

class RewardData;
class RewardReceiveScreen;

/// Unlocks a skin and presents it in the reward popup, whose button puts it on.
class CommonSkinRewardApplyHelper final : public Object, public IRewardApplyHelper {
public:
    explicit CommonSkinRewardApplyHelper(RewardReceiveScreen* screen);

    void ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) override;
    void Deinitialize() override {}

private:
    Ref<RewardReceiveScreen> screen;
};

}  // namespace Inkvale
