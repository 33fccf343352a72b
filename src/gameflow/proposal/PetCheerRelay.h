#pragma once

#include "engine/base/Object.h"

namespace Inkvale {

class RewardData;

/// Tells the pet when the after-level offers' screens hand out a reward or fill the force meter.
class PetCheerRelay final : public Object {
public:
    PetCheerRelay();
    ~PetCheerRelay() override;

private:
    void Shop_OnShouldRewardReceive(RewardData* reward);
    void Lottery_OnShouldRewardReceive(RewardData* reward);
    void ForceMeter_OnProgressFinishFill(int stage);
};

}  // namespace Inkvale
