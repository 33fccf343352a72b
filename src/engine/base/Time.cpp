/*
 * Keeps the scaled and the unscaled clock and divides scaled time into fixed steps. `BeginFrame`
 * advances both and adds to the unstepped time; `TakeFixedStep` is then called until it returns
 * false, each step using up one fixed length.
 */
#include "engine/base/Time.h"

#include "engine/base/ClassWide.h"

namespace Inkvale::Time {
namespace {

constexpr double LongestFrame = 1.0 / 3.0;
constexpr float ShortestStep = 1e-4f;
constexpr int MostStepsPerFrame = 32;

struct Clock {
    double now = 0.0;
    double unscaledNow = 0.0;
    double unstepped = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float fixedDelta = 1.0f / 60.0f;
    std::int64_t frameCount = 0;
    int stepsThisFrame = 0;
    bool isInStep = false;
};

Clock& State() {
    return ClassWide<Clock>();
}

}  // namespace

double Now() {
    return State().now;
}

double UnscaledNow() {
    return State().unscaledNow;
}

float DeltaTime() {
    // Code that runs in a step sees the step's length instead of the frame's.
    return State().isInStep ? State().fixedDelta : State().delta;
}

float UnscaledDeltaTime() {
    return State().unscaledDelta;
}

std::int64_t FrameCount() {
    return State().frameCount;
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    // Written so that NaN, like a negative scale, becomes 0.
    State().scale = scale > 0.0f ? scale : 0.0f;
}

float FixedDeltaTime() {
    return State().fixedDelta;
}

void SetFixedDeltaTime(float seconds) {
    // The lower bound also keeps the division in `StepFraction` away from zero.
    State().fixedDelta = seconds > ShortestStep ? seconds : ShortestStep;
}

float StepFraction() {
    // With 0.01 seconds left over and steps of 1/60, this is 0.6.
    return std::min(static_cast<float>(State().unstepped) / State().fixedDelta, 1.0f);
}

void BeginFrame(double realSeconds) {
    Clock& clock = State();
    // A stall of two seconds counts as a third of a second, on both clocks.
    const double unscaled = std::clamp(realSeconds, 0.0, LongestFrame);
    const double scaled = unscaled * clock.scale;
    clock.unscaledNow += unscaled;
    clock.now += scaled;
    clock.unstepped += scaled;
    clock.unscaledDelta = static_cast<float>(unscaled);
    clock.delta = static_cast<float>(scaled);
    clock.stepsThisFrame = 0;
    ++clock.frameCount;
}

bool TakeFixedStep() {
    Clock& clock = State();
    // Drops the backlog after 32 steps, which also ends the caller's loop: a third of a second in
    // steps of 0.001 would otherwise take over 300.
    if (clock.stepsThisFrame == MostStepsPerFrame) clock.unstepped = 0.0;
    // The margin keeps one step to the frame when the two lengths differ only by rounding.
    clock.isInStep = clock.delta > 0.0f && clock.unstepped >= clock.fixedDelta * 0.9999;
    if (clock.isInStep) {
        // The margin can allow a step slightly early, which would leave less than zero.
        clock.unstepped = std::max(clock.unstepped - clock.fixedDelta, 0.0);
        ++clock.stepsThisFrame;
    }
    return clock.isInStep;
}

}  // namespace Inkvale::Time
