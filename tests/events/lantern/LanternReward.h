#pragma once

#include "core/rewards/RewardData.h"

namespace Inkvale {

/// What the lantern's light brings: so many coins, added to the balance when it is opened.
class LanternReward final : public RewardData {
public:
    void Fields(FieldVisitor& visit) override;
    std::string RewardText() const override;
    void Open() override;
    std::shared_ptr<RewardData> Clone() const override { return Make<LanternReward>(*this); }

    float coins = 0.0f;
};

}  // namespace Inkvale
