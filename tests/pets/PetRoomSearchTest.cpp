#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "pets/actor/PetRoomSearch.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {
namespace {

using Search = PetRoomSearch;

Rect Box(float x0, float y0, float x1, float y1) {
    return Rect::FromMinMax({x0, y0}, {x1, y1});
}

// A shooter whose feet stand at (0, -10) in a view of 40 by 40, and a pet of 4 by 4 whose own place is up and to the
// left of it. In a menu the shooter draws 6 by 12 above its feet, and the columns of entries cover either side.
TEST(PetRoomSearch, ThePetStandsInViewClearOfTheShooterAndOfWhatTheScreenCovers) {
    PetLevelData box;
    box.rectWidth = 2;
    box.rectHeight = 2;
    const Search::Footprint footprint{box, box, box};
    const Rect view = Box(-20, -20, 20, 20);
    const Vector3 root(0, -10, 0);
    const Rect standing = Box(-3, -10, 3, 2);
    // Its arm raised: no room over its head below the level's number.
    const Rect reaching = Box(-3, -10, 3, 12);
    const Rect levelNumber = Box(-6, 8, 6, 20);
    // Columns whose lower ends leave room under the left one, and columns that reach the ground with a narrow room
    // between them.
    const Search::Covered shortColumns{{Box(-20, -4, -12, 20), Box(12, -20, 20, 20)}, Box(-12, -20, 12, 20)};
    const Search::Covered tallColumns{{Box(-20, -20, -6, 20), Box(6, -20, 20, 20), levelNumber}, Box(-6, -20, 6, 20)};
    const struct {
        std::string name;
        std::optional<Rect> figure;
        Rect view;
        Search::Covered covered;
        Vector3 root;
        Vector3 own;
        Search::Kept kept;
        Vector3 offset;
        std::optional<Vector3> keptAfter;
    } cases[] = {
        {"in a level, at its own place", std::nullopt, view, {}, root, {-6, 6, 0}, {}, {-6, 6, 0}, std::nullopt},
        {"in a level, beside a shooter at the view's edge, on the other side",
         std::nullopt,
         view,
         {},
         {-14, -10, 0},
         {-6, 6, 0},
         {},
         {6, 6, 0},
         std::nullopt},
        {"in a view too narrow for either side, as far out as the view lets it",
         std::nullopt,
         Box(-5, -20, 5, 20),
         {},
         root,
         {-6, 6, 0},
         {},
         {-3, 6, 0},
         std::nullopt},
        {"in a menu, a gap out from what the shooter draws",
         standing,
         view,
         {},
         root,
         {-4, 6, 0},
         {},
         {-6, 6, 0},
         std::nullopt},
        {"under the column on its own side, down beside the shooter",
         standing,
         view,
         shortColumns,
         root,
         {-11, 6, 0},
         {},
         {-11, 4, 0},
         Vector3(-11, 4, 0)},
        {"between columns that reach the ground, risen over the shooter's head",
         standing,
         view,
         tallColumns,
         root,
         {-11, 6, 0},
         {},
         {-3.5f, 14.5f, 0},
         Vector3(-3.5f, 14.5f, 0)},
        {"with no room while the shooter reaches up, within the room between the columns",
         reaching,
         view,
         tallColumns,
         root,
         {-11, 6, 0},
         {},
         {-4, 6, 0},
         std::nullopt},
        {"with no room while the shooter reaches up, at the spot it found before",
         reaching,
         view,
         tallColumns,
         root,
         {-11, 6, 0},
         {Vector3(-3.5f, 14.5f, 0), standing},
         {-3.5f, 14.5f, 0},
         Vector3(-3.5f, 14.5f, 0)},
        // The spot was found beside the shooter under a column that has moved since: the room between the columns
        // would take it onto the shooter.
        {"with no room, a spot found beside the shooter before, over the shooter as it stood then",
         reaching,
         view,
         tallColumns,
         root,
         {-11, 6, 0},
         {Vector3(-11, 4, 0), standing},
         {-3.5f, 14.5f, 0},
         Vector3(-3.5f, 14.5f, 0)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const Search::Result found =
            Search::Find(row.figure, row.view, row.covered, footprint, row.root, row.own, row.kept);
        EXPECT_NEAR(found.offset.x, row.offset.x, 1e-4f);
        EXPECT_NEAR(found.offset.y, row.offset.y, 1e-4f);
        EXPECT_EQ(found.offset.z, row.offset.z);
        EXPECT_EQ(found.kept.spot.has_value(), row.keptAfter.has_value());
        if (found.kept.spot && row.keptAfter) {
            EXPECT_NEAR(found.kept.spot->x, row.keptAfter->x, 1e-4f);
            EXPECT_NEAR(found.kept.spot->y, row.keptAfter->y, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace Inkvale
