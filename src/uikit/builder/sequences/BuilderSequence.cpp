/*
 * Runs a list of steps one after another, each starting when the one before reports completion.
 * Steps are added first, then Run is called once; stepIndex marks the current step, and disposing
 * moves it past the end. The steps below run an action, or wait for a camera move, a delay or an
 * item unlock, and drop their own listener before completing.
 */
#include "uikit/builder/sequences/BuilderSequence.h"

#include <stdexcept>

#include "engine/animation/tween/Tweens.h"

namespace Inkvale::UiKit {

void BuilderSequence::AddStep(std::shared_ptr<BuilderSequenceStepBase> step) {
    if (hasRunStarted) throw std::logic_error("BuilderSequence: a step added after the run began");
    steps.push_back(std::move(step));
}

void BuilderSequence::AddStep(std::function<void()> action) {
    AddStep(Make<ActionSequenceStep>(std::move(action)));
}

void BuilderSequence::Run() {
    if (hasRunStarted) throw std::logic_error("BuilderSequence: run twice");
    hasRunStarted = true;
    stepIndex = 0;
    RunCurrent();
}

// With two action steps the index goes 0, 1, 2 and the run stops at 2. Steps that complete inside
// Run nest on the call stack. An empty sequence ends at once, without any signal.
void BuilderSequence::RunCurrent() {
    if (stepIndex >= static_cast<int>(steps.size())) return;
    // Held here, so that a dispose from inside the step's own run cannot free it under us.
    const std::shared_ptr<BuilderSequenceStepBase> step = steps[stepIndex];
    step->Completed.Add(this, &BuilderSequence::StepCompleted);
    step->Run();
}

void BuilderSequence::StepCompleted(BuilderSequenceStepBase* step) {
    step->Completed.Remove(this, &BuilderSequence::StepCompleted);
    // Only the current step may advance the run; a completion from another step, or after Dispose,
    // is ignored.
    if (stepIndex >= static_cast<int>(steps.size()) || steps[stepIndex].get() != step) return;
    ++stepIndex;
    RunCurrent();
}

// Disposes every step, including those that never ran, so a step's Dispose must cope with that.
void BuilderSequence::Dispose() {
    const std::vector<std::shared_ptr<BuilderSequenceStepBase>> all = steps;
    for (const std::shared_ptr<BuilderSequenceStepBase>& step : all) {
        step->Completed.Remove(this, &BuilderSequence::StepCompleted);
        step->Dispose();
    }
    // Past the end, so that nothing runs on.
    stepIndex = static_cast<int>(steps.size());
}

void ActionSequenceStep::Run() {
    if (action) action();
    FireCompletedEvent();
}

MoveCameraSequenceStep::MoveCameraSequenceStep(Ref<BuilderEvents> events, CameraMoveStartInfo info)
    : events(events), cameraMoveStartInfo(std::move(info)) {}

MoveCameraSequenceStep::MoveCameraSequenceStep(Ref<BuilderEvents> events, const Transform* anchor)
    : MoveCameraSequenceStep(events, CameraMoveStartInfo(anchor)) {}

MoveCameraSequenceStep::MoveCameraSequenceStep(Ref<BuilderEvents> events, const CameraAnchorInfo& anchor)
    : MoveCameraSequenceStep(events, CameraMoveStartInfo(anchor)) {}

void MoveCameraSequenceStep::Run() {
    // Listening starts before the move, so a move that finishes immediately is still noticed.
    events->CameraMoveFinished.Add(this, &MoveCameraSequenceStep::OnMoveFinished);
    events->StartCameraMove(cameraMoveStartInfo);
}

void MoveCameraSequenceStep::OnMoveFinished() {
    // Removed before completing, because completion may start another camera move whose end this
    // step would otherwise hear too.
    events->CameraMoveFinished.Remove(this, &MoveCameraSequenceStep::OnMoveFinished);
    FireCompletedEvent();
}

void MoveCameraSequenceStep::Dispose() {
    if (events) events->CameraMoveFinished.Remove(this, &MoveCameraSequenceStep::OnMoveFinished);
}

void WaitForTimeSequenceStep::Run() {
    // The step itself is the id, which lets Dispose cancel the pending call.
    Tweens::DelayedCall(timeToWaitFor, {this, &WaitForTimeSequenceStep::Elapsed}).SetId(this);
}

void WaitForTimeSequenceStep::Elapsed() {
    FireCompletedEvent();
}

void WaitForTimeSequenceStep::Dispose() {
    Tweens::Kill(this);
}

void WaitForItemUnlockSequenceStep::Run() {
    events->ItemUnlocked.Add(this, &WaitForItemUnlockSequenceStep::OnItemUnlocked);
}

// Any item's unlock ends the wait; the info is not checked.
void WaitForItemUnlockSequenceStep::OnItemUnlocked(const ItemUnlockInfo&) {
    events->ItemUnlocked.Remove(this, &WaitForItemUnlockSequenceStep::OnItemUnlocked);
    FireCompletedEvent();
}

void WaitForItemUnlockSequenceStep::Dispose() {
    if (events) events->ItemUnlocked.Remove(this, &WaitForItemUnlockSequenceStep::OnItemUnlocked);
}

}  // namespace Inkvale::UiKit
