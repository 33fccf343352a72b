#include "engine/animation/tween/WobbleState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace Inkvale {
namespace {

int SwingCount(float seconds, int vibrato) {
    return std::max(int(float(vibrato) * seconds), 2);
}

}  // namespace

std::vector<Vector3> WobbleState::PunchSwings(Vector3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vector3> swings;
    for (int i = 0; i + 1 < count; ++i) {
        const float side = i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.f, 1.f);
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
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    return swings;
}

WobbleState::WobbleState(Reader read, Writer write, std::vector<Vector3> swings, float seconds)
    : TweenState(seconds), read(std::move(read)), write(std::move(write)), swings(std::move(swings)) {
    ease = Ease::Linear;
    this->swings.insert(this->swings.begin(), Vector3(0));
    this->swings.emplace_back(0);
}

void WobbleState::Apply(double time, bool withCallbacks) {
    const float position = std::clamp(Progress(time), 0.f, 1.f) * float(swings.size() - 1);
    const size_t swing = std::min(size_t(position), swings.size() - 2);
    write(start + glm::mix(swings[swing], swings[swing + 1], Evaluate(Ease::OutQuad, position - float(swing))));
}

}  // namespace Inkvale
