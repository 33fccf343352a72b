#include "gameflow/proposal/result/LevelEndProposal.h"

#include "core/services/GameServices.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/result/ModesRewardController.h"

namespace Inkvale {

bool LevelEndProposal::IsAvailable(GameMode mode) const {
    return controller->IsAvailable(mode);
}

void LevelEndProposal::Show(GameMode mode, Callback<> onFinished) {
    // The loader is built after the proposals, so it is looked up when it is needed.
    (GameServices::Instance()->ProposalsLoader()->*showInScene)(mode, std::move(onFinished));
}

}  // namespace Inkvale
