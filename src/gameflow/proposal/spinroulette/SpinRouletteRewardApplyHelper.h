#pragma once

#include "engine/base/Object.h"
#include "gameflow/proposal/apply/IRewardApplyHelper.h"
#include "gameflow/proposal/rewards/SpinRouletteReward.h"

namespace Inkvale {

class SpinRouletteSettings;

/// The season event's wheels: opening one of their rewards leaves for the wheel's scene, spins once with `settings`,
/// and goes back to the season event's screen. That way never calls `onClaimed`.
class SpinRouletteRewardApplyHelperBase : public Object, public IRewardApplyHelper {
public:
    void Deinitialize() override {}

protected:
    explicit SpinRouletteRewardApplyHelperBase(SpinRouletteSettings* settings) : settings(settings) {}

    /// Without settings it logs and calls back at once.
    bool HasSettings(const Callback<>& onClaimed) const;
    void Open(const std::shared_ptr<RewardData>& reward);

private:
    /// The wheel has begun to hide.
    void Claim();

    Ref<SpinRouletteSettings> settings;
};

/// For the rewards of kind `T` only; others are left alone.
template <class T>
class SpinRouletteRewardApplyHelper final : public SpinRouletteRewardApplyHelperBase {
public:
    explicit SpinRouletteRewardApplyHelper(SpinRouletteSettings* settings)
        : SpinRouletteRewardApplyHelperBase(settings) {}

    void ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) override {
        if (HasSettings(onClaimed) && dynamic_cast<T*>(reward.get()) != nullptr) Open(reward);
    }
};

}  // namespace Inkvale
