/*
 * Lays out the offsets at which a punch or shake turns round, then moves from one to the next. The
 * static functions make the turning points, and the constructor puts a zero at each end, so the
 * motion leaves from the start value and returns to it. Apply finds the pair of offsets around the
 * present moment and blends them.
 */
#include "engine/animation/tween/WobbleState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace Inkvale {
namespace {

// Counts the stretches between turning points, the last one home included: 10 a second for 0.5 s
// gives 5. At least 2, so that there is one swing out and one back.
int SwingCount(float seconds, int vibrato) {
    return std::max(int(float(vibrato) * seconds), 2);
}

/// Even over the sphere: a point of the cube, kept only when inside the ball.
Vector3 RandomDirection() {
    for (;;) {
        const Vector3 point(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
        const float length = glm::length(point);
        // The lower bound keeps a point near the centre from being divided by almost nothing.
        if (length > 0.01f && length <= 1) return point / length;
    }
}

}  // namespace

std::vector<Vector3> WobbleState::PunchSwings(Vector3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vector3> swings;
    for (int i = 0; i + 1 < count; ++i) {
        const float side = i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.f, 1.f);
        // Each swing is smaller than the one before if elasticity is 1. With 5 stretches and
        // elasticity 0.5, the factors are 1, -0.4, 0.6 and -0.2.
        swings.push_back(punch * side * (1 - float(i) / float(count)));
    }
    return swings;
}

std::vector<Vector3> WobbleState::ShakeSwings(float strength, float seconds, int vibrato, float randomness,
                                              bool fadeOut) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vector3> swings;
    float degrees = Random::Range(0.f, 360.f);
    for (int i = 0; i + 1 < count; ++i) {
        const float reach = strength * (fadeOut ? 1 - float(i) / float(count) : 1);
        swings.emplace_back(reach * std::cos(glm::radians(degrees)), reach * std::sin(glm::radians(degrees)), 0);
        // With randomness 0 this is an exact half turn, and the shake stays on one line.
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    return swings;
}

std::vector<Vector3> WobbleState::ShakeSwings(Vector3 strength, float seconds, int vibrato, float randomness,
                                              bool fadeOut) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vector3> swings;
    Vector3 heading = RandomDirection();
    for (int i = 0; i + 1 < count; ++i) {
        const float reach = fadeOut ? 1 - float(i) / float(count) : 1;
        // Strength is applied to the result only. The heading itself stays unscaled, so uneven
        // axes don't skew the next turn.
        swings.push_back(heading * strength * reach);
        // Back the other way, then tilted off that line by up to `randomness` about a random axis square to it.
        const Vector3 back = -heading;
        const Vector3 axis = Normalized(glm::cross(back, RandomDirection()));
        const float tilt = Random::Range(-randomness, randomness);
        // A zero axis gives nothing to tilt about, so the swing goes straight back.
        heading = axis == Vector3(0) ? back : glm::angleAxis(glm::radians(tilt), axis) * back;
    }
    return swings;
}

WobbleState::WobbleState(Reader read, Writer write, std::vector<Vector3> swings, float seconds)
    : TweenState(seconds), read(std::move(read)), write(std::move(write)), swings(std::move(swings)) {
    // Each swing is eased in Apply, so the whole runs evenly by default.
    ease = Ease::Linear;
    // The parameter of the same name has been moved from, hence the explicit member.
    this->swings.insert(this->swings.begin(), Vector3(0));
    this->swings.emplace_back(0);
}

void WobbleState::Apply(double time, bool withCallbacks) {
    // Clamped because an ease may overshoot 0..1, which would index outside the swings. With 6
    // offsets, progress 0.5 is position 2.5, between offsets 2 and 3.
    const float position = std::clamp(Progress(time), 0.f, 1.f) * float(swings.size() - 1);
    // At the very end this stays on the last pair, with a share of 1.
    const size_t swing = std::min(size_t(position), swings.size() - 2);
    write(start + glm::mix(swings[swing], swings[swing + 1], Evaluate(Ease::OutQuad, position - float(swing))));
}

}  // namespace Inkvale
