#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/apply/IRewardApplyHelper.h"

namespace Inkvale {

class CurrencyReward;
class CurrencyRewardTrail;
class RewardData;
class RewardReceiveScreen;
class Transform;

/// Grants an amount at once, but lets the HUD count up only when the amount's trail has landed on it.
class CommonCurrencyRewardApplyHelper : public Object, public IRewardApplyHelper {
public:
    explicit CommonCurrencyRewardApplyHelper(RewardReceiveScreen* screen);

    /// Ignores a reward that is no currency, callback included.
    void ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) override;
    void Deinitialize() override;

protected:
    virtual bool CanPlayTrail(const CurrencyReward& reward) const { return true; }

private:
    static constexpr float CountDuration = 0.3f;

    void Bounce(Transform* root);
    void Trail_OnLanded();

    Ref<RewardReceiveScreen> screen;
    std::shared_ptr<CurrencyRewardTrail> trail;
    std::vector<Ref<Transform>> currencyTargets;
    int flightsCount = 0;
    /// Before the first of the flights that are now under way.
    bool wasHudListening = false;
};

}  // namespace Inkvale
