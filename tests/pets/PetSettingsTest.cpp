/*
 * Checks the pet settings as plain objects, without a running game: the lookup of clip names by
 * index, the choice of a move type by thresholds, and the test of a pet's box against a zone.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Rect.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {
namespace {

TEST(PetAnimationSettings, APlaceOutsideItsListNamesNothing) {
    PetAnimationSettings settings;
    settings.mainMenuNames = {"idle", "wonder"};
    settings.ingameNames = {"fly"};
    settings.storeNames = {"cheer"};
    using Get = std::string (PetAnimationSettings::*)(int) const;
    // The indices stand on both sides of a two-name list: 1 is its last, 2 and -1 fall outside.
    // The force meter's list is never filled, so even 0 is outside it.
    const struct {
        Get get;
        int index;
        std::string name;
    } cases[] = {
        {&PetAnimationSettings::GetMainMenuAnimation, 1, "wonder"},
        {&PetAnimationSettings::GetMainMenuAnimation, 2, ""},
        {&PetAnimationSettings::GetMainMenuAnimation, -1, ""},
        {&PetAnimationSettings::GetIngameAnimation, 0, "fly"},
        {&PetAnimationSettings::GetForcemeterAnimation, 0, ""},
        {&PetAnimationSettings::GetStoreAnimation, 0, "cheer"},
    };
    for (const auto& row : cases) EXPECT_EQ((settings.*row.get)(row.index), row.name) << row.index;

    // With a single name in the list the random choice can have only one result.
    EXPECT_EQ(settings.RandomIngameName(), "fly");
    EXPECT_EQ(settings.RandomForcemeterNames(), "") << "an empty list";
}

TEST(PetLevelSettings, TheMoveTypeIsThatOfTheHighestThresholdReached) {
    // The higher threshold is listed first, so the answer may not rest on an ascending list.
    const auto settingsWith = [](float slow, float fast) {
        PetLevelSettings settings;
        settings.moveTypeData = {{PetMoveType::Fast, fast}, {PetMoveType::Slow, slow}};
        return settings;
    };
    // A threshold counts as reached when it is met exactly: 5 gives Fast, 4.9 still Slow.
    EXPECT_EQ(settingsWith(0, 5).GetMoveType(5), PetMoveType::Fast);
    EXPECT_EQ(settingsWith(0, 5).GetMoveType(4.9f), PetMoveType::Slow);
    EXPECT_EQ(settingsWith(1, 5).GetMoveType(0.5f), PetMoveType::Slow) << "below every threshold";
    EXPECT_EQ(settingsWith(1, 5).GetMoveType(300), PetMoveType::Fast);
}

TEST(PetLevelSettings, ABoxFitsOnlyWhollyInsideTheZone) {
    const Rect zone = Rect::FromMinMax({-50, -80}, {50, 80});
    // Width and height are half sizes. At x = -42 the box reaches -42 - 8 = -50 and just touches
    // the edge, while -42.5 gives -50.5. At y = 71 its top is 71 + 4 + 6 = 81, over the limit of
    // 80.
    PetLevelData box;
    box.rectOffset = {0, 4, 0};
    box.rectWidth = 8;
    box.rectHeight = 6;
    EXPECT_TRUE(box.FitsIn(zone, {0, 0}));
    EXPECT_TRUE(box.FitsIn(zone, {-42, 0}));
    EXPECT_FALSE(box.FitsIn(zone, {-42.5f, 0}));
    EXPECT_FALSE(box.FitsIn(zone, {0, 71})) << "the offset raises the box";
    EXPECT_FALSE(box.FitsIn(zone, {45, 75})) << "outside on both sides";
}

}  // namespace
}  // namespace Inkvale
