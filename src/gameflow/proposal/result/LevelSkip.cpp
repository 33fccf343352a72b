#include "gameflow/proposal/result/LevelSkip.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

bool LevelSkip::IsAvailable() const {
    return GameServices::Instance()->AbTestService()->CommonData().isSkipLevelProposalEnabled;
}

bool LevelSkip::NeedRewardVideoWatching() const {
    return GameServices::Instance()->AbTestService()->CommonData().isSkipLevelNeedRewardVideo;
}

void LevelSkip::Propose(Callback<bool> onProposed) {
    if (!IsAvailable()) {
        CustomDebug::Log("Wrong proposal logic. You should check proposal availability before.");
        return onProposed(false);
    }
    NeedRewardVideoWatching() ? RewardVideoImplementation().Propose(onProposed)
                              : NoVideoImplementation().Propose(onProposed);
}

void RewardVideoImplementation::Propose(Callback<bool> onProposed) {
    onProposed(false);
}

}  // namespace Inkvale
