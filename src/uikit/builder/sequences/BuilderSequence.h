#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "uikit/builder/events/BuilderEvents.h"

namespace Inkvale::UiKit {

/// One step of an unlock scenario; it finishes by raising `Completed`.
class BuilderSequenceStepBase : public Object {
public:
    virtual void Run() = 0;
    /// Releases whatever the step listens to or waits for, without completing it.
    virtual void Dispose() {}

    Event<BuilderSequenceStepBase*> Completed;

protected:
    void FireCompletedEvent() { Completed.Raise(this); }
};

/// Steps that run strictly one after another; a step that completes inside its own run moves it on at once.
class BuilderSequence final : public Object {
public:
    /// Throws std::logic_error once the sequence has run.
    void AddStep(std::shared_ptr<BuilderSequenceStepBase> step);
    void AddStep(std::function<void()> action);
    /// Throws std::logic_error when it has run already. An empty sequence simply ends.
    void Run();
    void Dispose();

    bool HasRunStarted() const { return hasRunStarted; }
    int StepIndex() const { return stepIndex; }
    int StepCount() const { return static_cast<int>(steps.size()); }

private:
    void StepCompleted(BuilderSequenceStepBase* step);
    void RunCurrent();

    std::vector<std::shared_ptr<BuilderSequenceStepBase>> steps;
    int stepIndex = 0;
    bool hasRunStarted = false;
};

class ActionSequenceStep final : public BuilderSequenceStepBase {
public:
    explicit ActionSequenceStep(std::function<void()> action) : action(std::move(action)) {}
    void Run() override;

private:
    std::function<void()> action;
};

/// Raises `CameraMoveStarted` and completes on `CameraMoveFinished`.
class MoveCameraSequenceStep final : public BuilderSequenceStepBase {
public:
    MoveCameraSequenceStep(Ref<BuilderEvents> events, CameraMoveStartInfo info);
    /// The anchor's pose is taken now, not when the step runs.
    MoveCameraSequenceStep(Ref<BuilderEvents> events, const Transform* anchor);
    MoveCameraSequenceStep(Ref<BuilderEvents> events, const CameraAnchorInfo& anchor);
    void Run() override;
    void Dispose() override;
    const CameraMoveStartInfo& Info() const { return cameraMoveStartInfo; }

private:
    void OnMoveFinished();

    Ref<BuilderEvents> events;
    CameraMoveStartInfo cameraMoveStartInfo;
};

/// Completes after a time on the unscaled clock; disposing it never completes it.
class WaitForTimeSequenceStep final : public BuilderSequenceStepBase {
public:
    explicit WaitForTimeSequenceStep(float seconds) : timeToWaitFor(seconds) {}
    void Run() override;
    void Dispose() override;

private:
    void Elapsed();

    float timeToWaitFor;
};

/// Completes on any `ItemUnlocked`, whatever its ids.
class WaitForItemUnlockSequenceStep final : public BuilderSequenceStepBase {
public:
    explicit WaitForItemUnlockSequenceStep(Ref<BuilderEvents> events) : events(events) {}
    void Run() override;
    void Dispose() override;

private:
    void OnItemUnlocked(const ItemUnlockInfo& info);

    Ref<BuilderEvents> events;
};

}  // namespace Inkvale::UiKit
