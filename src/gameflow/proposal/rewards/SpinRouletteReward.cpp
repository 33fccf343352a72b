/*
 * Opens the roulette through the proposals loader, passing on the pack and callback set
 * beforehand.
 */
#include "gameflow/proposal/rewards/SpinRouletteReward.h"

#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/ProposalsLoader.h"

namespace Inkvale {

void SpinRouletteReward::Open() {
    // Without a pack the wheel is not shown, and the callback is not passed on.
    if (!sequenceRewardPackSettings) return CustomDebug::LogError("No reward pack data set for spin roulette reward.");
    GameServices::Instance()->ProposalsLoader()->SpinRouletteRewardDataShow(GameMode::Draw, sequenceRewardPackSettings,
                                                                            hidedCallback);
}

}  // namespace Inkvale
