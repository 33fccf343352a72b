#include "pets/actor/PetRoomSearch.h"

#include <algorithm>

namespace Inkvale {

namespace {

using Search = PetRoomSearch;

/// How far the pet moves at a time while it looks for room beside what a screen covers, in world units.
constexpr float SearchStep = 0.25f;
/// The room that the pet leaves between itself and its shooter, in world units.
constexpr float Gap = 1;

/// The x nearest to `x` at which the pet's box lies within the view's width, or the view's middle when it is narrower.
float IntoView(const Rect& view, const PetLevelData& box, float x) {
    const float low = view.x + box.rectWidth - box.rectOffset.x;
    const float high = view.XMax() - box.rectWidth - box.rectOffset.x;
    return low <= high ? std::clamp(x, low, high) : view.x + view.width / 2 - box.rectOffset.x;
}

bool IsCovered(const Search::Covered& covered, const Rect& box) {
    return std::ranges::any_of(covered.rects, [&box](const Rect& rect) { return rect.Overlaps(box); });
}

/// The offset, moved out sideways from the shooter until the pet's box is clear of what the shooter draws.
Vector3 Outside(const std::optional<Rect>& shooter, const PetLevelData& box, Vector3 root, Vector3 offset) {
    if (!shooter) return offset;
    const Rect own = Search::BoxAt(box, root + offset);
    if (!own.Overlaps(*shooter)) return offset;
    offset.x +=
        offset.x < 0 ? std::min(shooter->x - Gap - own.XMax(), 0.0f) : std::max(shooter->XMax() + Gap - own.x, 0.0f);
    return offset;
}

/// Where the pet may stand in a menu whose screen covers both its sides, clear of all that it draws there: lower down
/// or higher up beside the shooter. None where there is no such room. Keeps what it finds in `kept`.
std::optional<Vector3> ClearSpotBeside(const Rect& figure, const Rect& view, const Search::Covered& covered,
                                       const Search::Footprint& footprint, Vector3 root, Vector3 own,
                                       Search::Kept& kept) {
    const PetLevelData& box = footprint.drawn;
    const auto isFree = [&](Vector3 at) {
        return box.FitsIn(view, root + at) && footprint.level.FitsIn(view, root + at) &&
               !IsCovered(covered, Search::BoxAt(box, root + at));
    };
    // It comes down beside the shooter as far as the shooter's feet, where the screen may leave room below what it
    // covers: on its own side first.
    const auto lowered = [&](Vector3 at) -> std::optional<Vector3> {
        const float lowest = figure.y - root.y + box.rectHeight - box.rectOffset.y;
        for (; at.y >= lowest; at.y -= SearchStep) {
            if (isFree(at)) return at;
        }
        return std::nullopt;
    };
    // Else it rises in the room between what the screen covers, as far out as that room lets it, until it is over
    // the shooter's head rather than on the shooter.
    const auto intoRoom = [&](Vector3 at) {
        const Rect room = view.Intersection(*covered.room);
        at.x = IntoView(Rect::FromMinMax(room.Min() + Gap / 2, room.Max() - Gap / 2), box, root.x + at.x) - root.x;
        return at;
    };
    const auto isClearOf = [&](Vector3 at, const Rect& shape) {
        return !Search::BoxAt(box, root + at).Overlaps(Rect::FromMinMax(shape.Min() - Gap / 2, shape.Max() + Gap / 2));
    };
    const auto raised = [&](Vector3 at, const Rect& shape) -> std::optional<Vector3> {
        at = intoRoom(at);
        for (; box.FitsIn(view, root + at); at.y += SearchStep) {
            if (isFree(at) && isClearOf(at, shape)) return at;
        }
        return std::nullopt;
    };
    const Vector3 beside = Outside(figure, box, root, own);
    const Vector3 mirrored = Outside(figure, box, root, Vector3(-own.x, own.y, own.z));
    std::optional<Vector3> spot = lowered(beside);
    if (!spot) spot = lowered(mirrored);
    if (!spot) spot = raised(beside, figure);
    if (spot) {
        kept = {spot, figure};
        return spot;
    }
    // The shooter dances in the menu, and the pet flaps: a raised arm or an open wing may leave no room for the
    // moment. A pet that found a clear spot before keeps it, clear of the shooter as it stood then, rather than stand
    // on the shooter.
    if (!kept.spot) return std::nullopt;
    if (const Vector3 spotKept = intoRoom(*kept.spot); isFree(spotKept) && isClearOf(spotKept, kept.figure))
        return spotKept;
    // What the screen covers has moved since, as it does while the screen comes in: the pet looks for room over the
    // shooter as it stood then.
    if (std::optional<Vector3> again = raised(Outside(kept.figure, box, root, own), kept.figure)) {
        kept.spot = again;
        return again;
    }
    return std::nullopt;
}

}  // namespace

Rect PetRoomSearch::BoxAt(const PetLevelData& box, Vector2 position) {
    return Rect::FromCenter(position + Vector2(box.rectOffset), {box.rectWidth * 2, box.rectHeight * 2});
}

PetRoomSearch::Result PetRoomSearch::Find(const std::optional<Rect>& figure, const Rect& view, const Covered& covered,
                                          const Footprint& footprint, Vector3 root, Vector3 own, const Kept& kept) {
    Result result{own, kept};
    const PetLevelData& box = footprint.whole;
    // Beside a shooter at the edge of the view the pet changes sides rather than stand half outside.
    const Vector3 mirrored = Outside(figure, box, root, Vector3(-own.x, own.y, own.z));
    Vector3& offset = result.offset;
    offset = Outside(figure, box, root, own);
    const auto isFree = [&](Vector3 at) {
        return box.FitsIn(view, root + at) && !IsCovered(covered, Search::BoxAt(box, root + at));
    };
    if (isFree(offset)) return result;
    // On a screen too narrow for either side it stands as far out as the view lets it, partly over the shooter; and
    // where a screen covers that spot, within the room that the screen leaves it.
    const Vector3 inView(IntoView(view, box, root.x + offset.x) - root.x, offset.y, offset.z);
    if (isFree(mirrored)) {
        offset = mirrored;
    } else if (const std::optional<Vector3> spot =
                   figure && covered.room ? ClearSpotBeside(*figure, view, covered, footprint, root, own, result.kept)
                                          : std::nullopt) {
        offset = *spot;
    } else if (!covered.room || isFree(inView)) {
        offset = inView;
    } else {
        offset.x = IntoView(view.Intersection(*covered.room), box, root.x + offset.x) - root.x;
    }
    return result;
}

}  // namespace Inkvale
