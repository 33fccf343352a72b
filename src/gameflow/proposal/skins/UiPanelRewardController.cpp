#include "gameflow/proposal/skins/UiPanelRewardController.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

std::shared_ptr<RewardData> UiPanelRewardController::GrantVideoReward(IProposable* proposal) {
    std::shared_ptr<RewardData> reward = settings->GetRandomReward(ShowsCount());
    if (!reward) {
        CustomDebug::LogFormat("No skin is left to grant in {0}", settings->Name());
        return nullptr;
    }
    if (proposal != nullptr) proposal->Propose(nullptr);
    reward->Open();
    settings->MarkVideoWatched(nullptr);
    return reward;
}

}  // namespace Inkvale
