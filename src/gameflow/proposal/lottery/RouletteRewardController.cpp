/*
 * Hands the roulette's counter and A/B keys, together with both services, to the shared proposal
 * controller, and keeps a typed reference to the settings.
 */
#include "gameflow/proposal/lottery/RouletteRewardController.h"

#include "gameflow/proposal/lottery/RouletteRewardPackSettings.h"

namespace Inkvale {

// The parameter hides the member of the same name, so the base, which is built first, receives the
// argument and not the still unset `settings` member.
RouletteRewardController::RouletteRewardController(RouletteRewardPackSettings* settings, IAbTestService* abTestService,
                                                   ILevelEnvironment* levelEnvironment)
    : ProposalResultController(settings, PrefsKeys::Proposal::RouletteLevelsCounter, PrefsKeys::AbTest::UaRouletteAllow,
                               PrefsKeys::AbTest::UaRouletteDeltaCount, abTestService, levelEnvironment),
      settings(settings) {}

}  // namespace Inkvale
