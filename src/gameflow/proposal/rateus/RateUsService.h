#pragma once

#include "core/abtest/RateUsAbTestParams.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/rateus/IRateUsService.h"

namespace Inkvale {

class IAbTestService;

/// Stores whether the player has rated the game and pays the rating's reward. Whether either is offered comes from
/// the A/B data.
class RateUsService final : public Object, public IRateUsService {
public:
    using AbTestParams = RateUsAbTestParams;

    explicit RateUsService(IAbTestService* abTestService);

    bool IsRated() const override;
    void RateApplication() override;
    bool IsAvailable() const override;
    bool IsRewardAvailable() const override { return Params().isRewardAvailable; }
    std::string UiRewardText() const override;
    void HoldReward() override;
    bool IsRewardHeld() const override;
    void ApplyReward() override;
    std::string GetDescriptionText(bool isRated) const override;

private:
    const AbTestParams& Params() const;

    Ref<IAbTestService> abTestService;
};

}  // namespace Inkvale
