/*
 * Turns points into a chain of straight chords and a running total of their lengths, which
 * PositionAt searches to find the place at a distance.
 */
#include "engine/animation/tween/TweenPath.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

namespace Inkvale {

TweenPath::TweenPath(std::span<const Vector3> points, PathType type, int resolution)
    : chordsPerSpan(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
    samples.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[i + 1];
        // An end point has no neighbour on one side, so one is mirrored: from 2 to 5 gives -1
        // before and 8 after.
        const Vector3 before = i > 0 ? points[i - 1] : 2.f * from - to;
        const Vector3 after = i + 2 < points.size() ? points[i + 2] : 2.f * to - from;
        for (size_t chord = 1; chord < chordsPerSpan; ++chord)
            samples.push_back(glm::catmullRom(before, from, to, after, float(chord) / float(chordsPerSpan)));
        samples.push_back(to);
    }

    distances.push_back(0);
    for (size_t i = 1; i < samples.size(); ++i)
        distances.push_back(distances.back() + glm::distance(samples[i - 1], samples[i]));
}

Vector3 TweenPath::PositionAt(float distance) const {
    if (distance >= Length()) return samples.back();
    if (!(distance > 0)) return samples.front();
    // Finds the first sample beyond the distance, so chords of no length are skipped and the
    // divisor is above zero. With distances 0, 3, 7, a distance of 4 lies a quarter along the
    // second chord.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    const float share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return glm::mix(samples[next - 1], samples[next], share);
}

}  // namespace Inkvale
