#include "gameflow/proposal/skins/UiPanelRewardController.h"

#include <string>

#include "engine/base/Journal.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

std::shared_ptr<RewardData> UiPanelRewardController::GrantVideoReward(IProposable* proposal) {
    std::shared_ptr<RewardData> reward = settings->GetRandomReward(ShowsCount());
    if (!reward) {
        CustomDebug::LogFormat("No skin is left to grant in {0}", settings->Name());
        return nullptr;
    }
    // The panel's outfit of this show: a second grant of it carries the same name.
    const Journal::Claim claim(Journal::IsOpen()
                                   ? "skin_panel:" + std::string(settings->Name()) + ":" + std::to_string(ShowsCount())
                                   : std::string());
    if (proposal != nullptr) proposal->Propose(nullptr);
    reward->Open();
    settings->MarkVideoWatched(nullptr);
    return reward;
}

}  // namespace Inkvale
