/*
 * Cuts an outline into triangles of vertex indices by testing one corner after another and
 * dropping each that can go, until fewer than three are left. Both lists are members and keep
 * their capacity, so the returned span shows memory that the next call overwrites. Indices are 16
 * bits wide, so an outline may have at most 65,536 points.
 */
#include "engine/render/shapes/Triangulator.h"

#include <numeric>

namespace Inkvale {
namespace {

// Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, the reverse order gives -1,
// and points on one line give 0.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

std::span<const uint16_t> Triangulator::Triangulate(std::span<const glm::vec2> outline) {
    triangles.clear();
    remaining.resize(outline.size());
    std::iota(remaining.begin(), remaining.end(), uint16_t(0));
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // The tests below take a positive turn for a convex corner, which holds only for one winding.
    if (area < 0) std::ranges::reverse(remaining);

    size_t at = 0;
    for (size_t misses = 0; remaining.size() >= 3;) {
        const size_t count = remaining.size();
        at %= count;
        const std::array corner{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        const glm::vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto isInside = [&](uint16_t index) {
            const glm::vec2 p = outline[index];
            return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0 && p != a && p != b && p != c;
        };
        const float turn = Turn(a, b, c);
        // A flat corner goes without a triangle. After more misses than there are corners the next
        // one is cut regardless, so the loop ends for crossing outlines too. The square 0, 1, 2, 3
        // gives 3, 0, 1 and then 1, 2, 3.
        if (turn == 0 || misses > count || (turn > 0 && std::ranges::none_of(remaining, isInside))) {
            if (turn > 0) triangles.insert(triangles.end(), corner.begin(), corner.end());
            remaining.erase(remaining.begin() + at);
            misses = 0;
        } else {
            ++misses;
        }
        // Stepping on after a cut too avoids fans of slivers, which are slow to fill.
        ++at;
    }
    return triangles;
}

}  // namespace Inkvale
