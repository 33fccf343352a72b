/*
 * Drives a frame by raising one event per phase, in enumerator order, once the clock has advanced
 * and posted work has run.
 */
#include "engine/base/FrameLoop.h"

#include "engine/base/ClassWide.h"
#include "engine/base/MainThread.h"
#include "engine/base/Time.h"

namespace Inkvale {
namespace {

// `FrameEnd` sizes the array, so it must stay the last enumerator: a phase added after it would
// index past the end.
struct Phases {
    std::array<Event<>, static_cast<std::size_t>(FramePhase::FrameEnd) + 1> events;
};

// Both ends are included.
void RunPhases(FramePhase first, FramePhase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        FrameLoop::On(static_cast<FramePhase>(phase)).Raise();
    }
}

}  // namespace

Event<>& FrameLoop::On(FramePhase phase) {
    return ClassWide<Phases>().events[static_cast<std::size_t>(phase)];
}

void FrameLoop::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    MainThread::RunPosted();
    RunPhases(FramePhase::Input, FramePhase::UiInput);
    while (Time::TakeFixedStep()) RunPhases(FramePhase::StepCallbacks, FramePhase::StepRoutines);
    RunPhases(FramePhase::Update, FramePhase::FrameEnd);
    Object::FreeDropped();
}

}  // namespace Inkvale
