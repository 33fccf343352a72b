/*
 * Maps the level's result, mode and flags to one look of the result screen. The checks run from
 * top to bottom and the first match wins, so their order is the order of priority.
 */
#include "ui/level/result/ResultScreenState.h"

#include "core/level/GameModeExtension.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/environment/LevelProgress.h"

namespace Inkvale {

namespace ResultScreenStateExtension {

ResultScreenState DefineState(const LevelProgress* levelProgress, const LevelContext* levelContext) {
    using enum ResultScreenState;
    if (levelProgress == nullptr || levelContext == nullptr) return Lose;

    const LevelResult result = levelProgress->LevelResultState();
    const bool isLiveOps = GameModeExtension::IsBoltreachLiveOps(levelContext->mode);
    // Asked first, so that a proposal's end in this mode gets its own look whatever the checks
    // below would say.
    if (result == LevelResult::ProposalEnd && isLiveOps) return LiveopsProposalEnd;
    // A claimable outfit goes before win and loss alike: outside live ops, even a lost level shows
    // `CanClaimSkin`.
    if (CanClaimVideoSkin(*levelProgress) && !isLiveOps) return CanClaimSkin;
    if (LevelResultExtension::IsLevelOrProposalAccomplished(result)) {
        // A level flagged both bonus and boss shows `BonusComplete`, and either flag goes before
        // the live-ops look.
        if (levelContext->isBonusLevel) return BonusComplete;
        if (levelContext->isBossLevel) return BossComplete;
        return isLiveOps ? LiveopsComplete : LevelComplete;
    }
    if (result == LevelResult::Lose) return Lose;
    // A pause is a state of the level and not a result, so it counts only once the results above
    // are ruled out.
    if (LevelsManager::Instance()->GetLevel()->CurrentState() == LevelState::Paused) return Paused;

    CustomDebug::Log("Incorrect result state definition.");
    return Lose;
}

bool CanClaimVideoSkin(const LevelProgress& levelProgress) {
    return GameServices::Instance()->ProposalService()->SkinProposal()->CanClaimSkin() &&
           levelProgress.WasBarFillingShown();
}

}  // namespace ResultScreenStateExtension

}  // namespace Inkvale
