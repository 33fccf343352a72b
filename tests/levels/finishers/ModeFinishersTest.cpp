/*
 * Checks how ModeFinishers looks up the row of finisher makers for a game mode. Rows are tried in
 * the order they were added, and a mode that none of them holds gives null.
 */
#include <gtest/gtest.h>

#include "levels/finishers/LeaveLevelFinisher.h"
#include "levels/finishers/ModeFinishers.h"
#include "levels/finishers/ReloadLevelFinisher.h"

namespace Inkvale {
namespace {

TEST(ModeFinishers, TheFirstRowThatHoldsAModeAnswersAndAModeOfNoRowHasNone) {
    EXPECT_EQ(ModeFinishers::Find(GameMode::Draw), nullptr);
    // This row comes first on purpose: the next one holds the sniper mode too.
    ModeFinishers::Add({.holds = [](GameMode mode) { return mode == GameMode::BoltreachLegacySniper; },
                        .leave = &ModeFinishers::MakerOf<LeaveLevelFinisher>});
    ModeFinishers::Add({.holds = [](GameMode mode) { return mode != GameMode::Draw; },
                        .leave = &ModeFinishers::MakerOf<ReloadLevelFinisher>});
    // A row without a family is no row.
    ModeFinishers::Add({.leave = &ModeFinishers::MakerOf<ReloadLevelFinisher>});

    const ModeFinishers::Row* sniper = ModeFinishers::Find(GameMode::BoltreachLegacySniper);
    ASSERT_NE(sniper, nullptr);
    EXPECT_NE(dynamic_cast<LeaveLevelFinisher*>(sniper->leave().get()), nullptr);
    // The row names no maker for completing a level, so that field stays null.
    EXPECT_EQ(sniper->complete, nullptr);
    const ModeFinishers::Row* shotgun = ModeFinishers::Find(GameMode::BoltreachLegacyShotgun);
    ASSERT_NE(shotgun, nullptr);
    EXPECT_NE(dynamic_cast<ReloadLevelFinisher*>(shotgun->leave().get()), nullptr);
    // Draw is refused by both predicates, so a row without one must not match everything.
    EXPECT_EQ(ModeFinishers::Find(GameMode::Draw), nullptr);
}

}  // namespace
}  // namespace Inkvale
