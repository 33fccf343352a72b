#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// The parts of a frame, in order. The `Step` phases run once for each physics step: zero or more times a frame.
enum class FramePhase {
    Input,
    UiInput,
    StepCallbacks,
    StepTweens,
    StepWorld,
    StepContacts,
    StepRoutines,
    Update,
    Routines,
    Tweens,
    Animators,
    Skeletons,
    LateUpdate,
    Followers,
    Particles,
    Audio,
    Layout,
    EndOfFrameRoutines,
    BeforeDraw,
    Draw,
    AfterDraw,
    Destruction,
    FrameEnd,
};

/// Runs frames. An engine module joins a phase when its class-wide state is first used; game code uses `Behaviour`
/// callbacks or the lifecycle hub instead.
namespace FrameLoop {

Event<>& On(FramePhase phase);
/// Runs one frame that lasted so long in real time.
void RunFrame(double realSeconds);

}  // namespace FrameLoop
}  // namespace Inkvale
