/*
 * Opens the force meter through the proposals loader, passing on the pack and callback set
 * beforehand.
 */
#include "gameflow/proposal/rewards/ForcemeterReward.h"

#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/ProposalsLoader.h"

namespace Inkvale {

void ForcemeterReward::Open() {
    // Without a pack nothing is shown, and the callback is not passed on either.
    if (!sequenceRewardPackSettings) return CustomDebug::LogError("No reward pack data set for forcemeter reward.");
    GameServices::Instance()->ProposalsLoader()->ForcemeterRewardDataShow(GameMode::Draw, sequenceRewardPackSettings,
                                                                          hidedCallback);
}

}  // namespace Inkvale
