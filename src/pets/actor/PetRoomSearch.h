#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {

/// Where a pet stands beside its shooter: in view, clear of what the shooter draws and of what a screen over the level
/// covers. Worked out from rectangles in world units alone, so that the pet only measures and places.
class PetRoomSearch {
public:
    /// The pet's boxes, each around the spot where it stands.
    struct Footprint {
        /// The box that keeps it inside a level's view.
        PetLevelData level;
        /// The box around what it draws, or `level` while it draws less.
        PetLevelData drawn;
        /// What it keeps in view and clear of the rest beside its shooter: in a menu the box that takes in both,
        /// in a level `level`.
        PetLevelData whole;
    };

    /// What a screen over the level covers, and the room between that it leaves the pet; none without such a screen.
    struct Covered {
        std::vector<Rect> rects;
        std::optional<Rect> room;
    };

    /// A spot clear of the shooter that the pet found before, and what the shooter drew then.
    struct Kept {
        std::optional<Vector3> spot;
        Rect figure;
    };

    struct Result {
        /// From the shooter's root.
        Vector3 offset;
        /// To hand to the next search of the same pet.
        Kept kept;
    };

    /// Where the pet stands, as an offset from `root`, when its own place is `own`. `figure` is what the shooter draws,
    /// which a pet keeps clear of only in a menu, and none elsewhere.
    static Result Find(const std::optional<Rect>& figure, const Rect& view, const Covered& covered,
                       const Footprint& footprint, Vector3 root, Vector3 own, const Kept& kept);

    /// The pet's box, standing at that position.
    static Rect BoxAt(const PetLevelData& box, Vector2 position);
};

}  // namespace Inkvale
