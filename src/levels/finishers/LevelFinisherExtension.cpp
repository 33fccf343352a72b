#include "levels/finishers/LevelFinisherExtension.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/environment/LevelProgress.h"
#include "levels/finishers/BoltreachAnimatedLevelFinisher.h"
#include "levels/finishers/BoltreachLeaveLevelFinisher.h"
#include "levels/finishers/BoltreachProposalCompleteLevelFinisher.h"
#include "levels/finishers/CommonAnimatedLevelFinisher.h"
#include "levels/finishers/CompleteLevelFinisher.h"
#include "levels/finishers/LeaveLevelFinisher.h"
#include "levels/finishers/LoseLevelFinisher.h"
#include "levels/finishers/ReloadLevelFinisher.h"

namespace Inkvale {
namespace {

template <class Common, class Aiming = Common>
std::shared_ptr<ILevelFinisher> MakeFor(const LevelContext& context) {
    if (GameModeExtension::IsBoltreachLiveOps(context.mode)) return Make<Aiming>();
    return Make<Common>();
}

}  // namespace

std::shared_ptr<ILevelFinisher> LevelFinisherExtension::DefineFinisher() {
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    const LevelContext& context = *environment.Context();
    switch (environment.Progress()->LevelResultState()) {
        case LevelResult::Lose: return MakeFor<LoseLevelFinisher>(context);
        case LevelResult::Leave: return MakeFor<LeaveLevelFinisher, BoltreachLeaveLevelFinisher>(context);
        case LevelResult::Reload: return MakeFor<ReloadLevelFinisher>(context);
        case LevelResult::ProposalEnd:
            return MakeFor<AfterProposalLevelFinisher, BoltreachProposalCompleteLevelFinisher>(context);
        case LevelResult::Complete:
        case LevelResult::IngameSkip:
        case LevelResult::ResultSkip:
            return context.isEndOfLevel ? MakeFor<CompleteLevelFinisher, BoltreachCompleteLevelFinisher>(context)
                                        : MakeFor<CommonAnimatedLevelFinisher, BoltreachAnimatedLevelFinisher>(context);
        default: return MakeFor<LeaveLevelFinisher>(context);
    }
}

}  // namespace Inkvale
