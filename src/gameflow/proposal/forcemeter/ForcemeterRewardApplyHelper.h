#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/apply/IRewardApplyHelper.h"

namespace Inkvale {

class SequenceRewardPackSettings;

/// Turns a force-meter reward into a visit of the force meter with this pack. When that visit begins to hide, the
/// player is taken to the season event's screen; `onClaimed` is never run.
class ForcemeterRewardApplyHelper final : public Object, public IRewardApplyHelper {
public:
    explicit ForcemeterRewardApplyHelper(SequenceRewardPackSettings* settings) : settings(settings) {}

    void ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) override;
    void Deinitialize() override {}

private:
    void Visit_OnHideBegin();

    Ref<SequenceRewardPackSettings> settings;
};

}  // namespace Inkvale
