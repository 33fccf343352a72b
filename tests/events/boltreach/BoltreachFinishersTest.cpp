/*
 * Checks which finisher object ends a level for a given result, position in the level and game
 * mode. The test boots a real game, writes those three values into the level's shared context and
 * progress, and asks DefineFinisher for its choice, which NameOf turns into a short label. A table
 * holds two labels for each situation, one for the spin-off's modes and one for the rest.
 */
#include <string>
#include <typeindex>

#include "app/GameTest.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "events/boltreach/BoltreachAnimatedLevelFinisher.h"
#include "events/boltreach/BoltreachLeaveLevelFinisher.h"
#include "events/boltreach/BoltreachProposalCompleteLevelFinisher.h"
#include "levels/environment/LevelProgress.h"
#include "levels/finishers/CommonAnimatedLevelFinisher.h"
#include "levels/finishers/CompleteLevelFinisher.h"
#include "levels/finishers/LeaveLevelFinisher.h"
#include "levels/finishers/LevelFinisherExtension.h"
#include "levels/finishers/LoseLevelFinisher.h"
#include "levels/finishers/ReloadLevelFinisher.h"

namespace Inkvale {
namespace {

// Compares the object's exact dynamic type, so a finisher derived from another in the list is not
// mistaken for its base. An unlisted type yields its raw type name, which matches no label in the
// table and so fails the check with a hint of what came back.
std::string NameOf(const ILevelFinisher& finisher) {
    const std::type_index type = typeid(finisher);
    if (type == typeid(LoseLevelFinisher)) return "lose";
    if (type == typeid(LeaveLevelFinisher)) return "leave";
    if (type == typeid(BoltreachLeaveLevelFinisher)) return "leave for the map";
    if (type == typeid(ReloadLevelFinisher)) return "reload";
    if (type == typeid(SucceedLevelFinisher)) return "succeed";
    if (type == typeid(AfterProposalLevelFinisher)) return "succeed after offers";
    if (type == typeid(BoltreachProposalCompleteLevelFinisher)) return "offer as a level";
    if (type == typeid(CompleteLevelFinisher)) return "complete with offers";
    if (type == typeid(CommonAnimatedLevelFinisher)) return "next sublevel";
    if (type == typeid(BoltreachAnimatedLevelFinisher)) return "next sublevel on the map";
    return type.name();
}

using BoltreachFinishersTest = GameTest;

TEST_F(BoltreachFinishersTest, AnAimingModesLevelEndsWithTheSpinOffsFinishersAndEveryOtherModeWithTheCommonOnes) {
    Boot("--offline");
    Run("wait 1");
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    // Both are dereferenced just below, so the test must stop here if the level is not there yet.
    ASSERT_TRUE(environment.Context() && environment.Progress());
    LevelContext& context = *environment.Context();
    LevelProgress& progress = *environment.Progress();

    struct Case {
        LevelResult result;
        // Matters for Complete: at the end it finishes the level, before that it only leads to the
        // next sublevel.
        bool isEndOfLevel;
        const char* aiming;
        const char* common;
    };
    // The two columns agree for Lose, Reload and None, so a spin-off mode without a result gets
    // the common leave finisher and not the one that returns to the map. Complete and IngameSkip
    // end alike.
    for (const Case c : {
             Case{LevelResult::Lose, true, "lose", "lose"},
             Case{LevelResult::Leave, true, "leave for the map", "leave"},
             Case{LevelResult::Reload, false, "reload", "reload"},
             Case{LevelResult::ProposalEnd, true, "offer as a level", "succeed after offers"},
             Case{LevelResult::Complete, true, "succeed", "complete with offers"},
             Case{LevelResult::IngameSkip, true, "succeed", "complete with offers"},
             Case{LevelResult::ResultSkip, false, "next sublevel on the map", "next sublevel"},
             Case{LevelResult::Complete, false, "next sublevel on the map", "next sublevel"},
             Case{LevelResult::None, true, "leave", "leave"},
         }) {
        for (const GameMode mode : {GameMode::Draw, GameMode::BoltreachLegacySniper, GameMode::BoltreachLegacyAcid,
                                    GameMode::BoltreachLegacyPortalgun}) {
            SCOPED_TRACE(EnumName(c.result) + (c.isEndOfLevel ? " at the end in " : " mid-level in ") + EnumName(mode));
            // DefineFinisher takes no arguments, so all three values must be written before the
            // call. Each round overwrites all of them, and nothing carries over from the one
            // before.
            context.mode = mode;
            context.isEndOfLevel = c.isEndOfLevel;
            progress.SetLevelResultState(c.result);
            EXPECT_EQ(NameOf(*LevelFinisherExtension::DefineFinisher()),
                      GameModeExtension::IsBoltreachLiveOps(mode) ? c.aiming : c.common);
        }
    }
}

}  // namespace
}  // namespace Inkvale
