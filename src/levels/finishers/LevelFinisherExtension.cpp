/*
 * Turns a level result into a new finisher. The result picks a common class and, for some results,
 * a slot in the row of the level's mode; MakeFor uses the maker in that slot if there is one and
 * builds the common class if not.
 */
#include "levels/finishers/LevelFinisherExtension.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/environment/LevelProgress.h"
#include "levels/finishers/CommonAnimatedLevelFinisher.h"
#include "levels/finishers/CompleteLevelFinisher.h"
#include "levels/finishers/LeaveLevelFinisher.h"
#include "levels/finishers/LoseLevelFinisher.h"
#include "levels/finishers/ModeFinishers.h"
#include "levels/finishers/ReloadLevelFinisher.h"

namespace Inkvale {
namespace {

using Kind = ModeFinishers::Maker ModeFinishers::Row::*;

/// The mode's own finisher of that kind, when its family has one; the common one otherwise.
template <class Common>
std::shared_ptr<ILevelFinisher> MakeFor(const LevelContext& context, Kind kind = nullptr) {
    // Without a kind the rows are not searched, so a call that passes none gets the common
    // finisher in every mode.
    if (kind != nullptr) {
        const ModeFinishers::Row* row = ModeFinishers::Find(context.mode);
        // Kind points to a member of Row: with &Row::leave, row->*kind reads row->leave.
        if (row != nullptr && row->*kind != nullptr) return (row->*kind)();
    }
    return Make<Common>();
}

}  // namespace

std::shared_ptr<ILevelFinisher> LevelFinisherExtension::DefineFinisher() {
    return DefineFinisher(GameServices::Instance()->LevelEnvironment()->Progress()->LevelResultState());
}

std::shared_ptr<ILevelFinisher> LevelFinisherExtension::DefineFinisher(LevelResult result) {
    using Row = ModeFinishers::Row;
    // Dereferenced without a check, so a level's context must exist by the time a finisher is
    // asked for.
    const LevelContext& context = *GameServices::Instance()->LevelEnvironment()->Context();
    switch (result) {
        case LevelResult::Lose: return MakeFor<LoseLevelFinisher>(context);
        case LevelResult::Leave: return MakeFor<LeaveLevelFinisher>(context, &Row::leave);
        case LevelResult::Reload: return MakeFor<ReloadLevelFinisher>(context);
        case LevelResult::ProposalEnd: return MakeFor<AfterProposalLevelFinisher>(context, &Row::proposalEnd);
        case LevelResult::Complete:
        case LevelResult::IngameSkip:
        case LevelResult::ResultSkip:
            // Skips are handled as wins. An IngameSkip with isEndOfLevel false, for example, looks
            // for the row's sublevel maker and falls back to CommonAnimatedLevelFinisher.
            return context.isEndOfLevel ? MakeFor<CompleteLevelFinisher>(context, &Row::complete)
                                        : MakeFor<CommonAnimatedLevelFinisher>(context, &Row::sublevel);
        // Results not named above, such as None, leave by the common finisher even where the mode
        // has a leave maker.
        default: return MakeFor<LeaveLevelFinisher>(context);
    }
}

}  // namespace Inkvale
