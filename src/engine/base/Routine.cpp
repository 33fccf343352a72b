/*
 * Runs coroutines across frames. `RunRoutine` takes a routine to its first wait at once and, if it
 * is not over, hands it to the runner, which resumes it in the frame phase where its wait is due.
 * A routine that awaits another is stacked beneath it, and only the innermost one is resumed.
 */
#include "engine/base/Routine.h"

#include "engine/base/ClassWide.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Inkvale {

struct RunningRoutine {
    explicit RunningRoutine(Routine routine) : root(std::move(routine)) { Enter(root.coroutine); }

    // Must come before the coroutine is resumed, because a `co_await` inside it finds its run
    // through the promise.
    void Enter(Routine::Coroutine coroutine) {
        coroutine.promise().running = this;
        stack.push_back(coroutine);
    }

    // One lost owner anywhere in the chain ends all of it. A routine without an owner, such as a
    // free function, is never lost.
    bool HasLostOwner() const {
        return std::ranges::any_of(stack, [](Routine::Coroutine coroutine) {
            const Lifetime& owner = coroutine.promise().owner;
            return owner.IsSet() && !owner.IsAlive();
        });
    }

    bool IsDue(FramePhase phase) const {
        // Fixed steps skip the frame check below, so a routine can go on in several steps of one
        // frame.
        if (wait.kind == Wait::Kind::FixedStep) return phase == FramePhase::StepRoutines;
        if (wait.kind == Wait::Kind::EndOfFrame) return phase == FramePhase::EndOfFrameRoutines;
        // A wait begun in this frame is not due before the next, even if its time or condition has
        // already come.
        if (phase != FramePhase::Routines || Time::FrameCount() == waitFrame) return false;
        switch (wait.kind) {
            case Wait::Kind::Seconds: return Time::Now() >= deadline;
            case Wait::Kind::RealSeconds: return Time::UnscaledNow() >= deadline;
            case Wait::Kind::Condition: return wait.condition();
            default: return true;
        }
    }

    /// Runs to the next wait, into and out of awaited routines.
    void Resume() {
        isWaiting = false;
        while (!isWaiting && !isOver) {
            const Routine::Coroutine innermost = stack.back();
            innermost.resume();
            // It stopped either at a wait, which ends the loop, or at another routine, which is
            // now on top and starts in the next round.
            if (!innermost.done()) continue;
            stack.pop_back();
            // The routine beneath goes on in the next round and there receives any error of the
            // one that ended.
            if (!stack.empty()) continue;
            isOver = true;
            // Nothing awaits the root, so its stored error is raised here.
            RunGuarded([&] { root.await_resume(); });
        }
    }

    Routine root;
    std::vector<Routine::Coroutine> stack;
    Wait wait;
    double deadline = 0.0;
    std::int64_t waitFrame = 0;
    bool isWaiting = false;
    bool isOver = false;
};

namespace {

class RoutineRunner final : public Object {
public:
    RoutineRunner() {
        for (const FramePhase phase :
             {FramePhase::StepRoutines, FramePhase::Routines, FramePhase::EndOfFrameRoutines}) {
            FrameLoop::On(phase).Add(this, [this, phase] { ResumeDue(phase); });
        }
    }

    std::vector<std::shared_ptr<RunningRoutine>> routines;

private:
    void ResumeDue(FramePhase phase) {
        // Resuming can start routines that are appended here. The fixed count leaves them for a
        // later pass, and the index survives the vector's growth.
        for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
            RunningRoutine& routine = *routines[i];
            if (routine.isOver || routine.HasLostOwner()) {
                routine.isOver = true;
                continue;
            }
            try {
                if (routine.IsDue(phase)) routine.Resume();
            } catch (...) {
                // Errors in a routine's body are stored in its promise; this also catches those of
                // a wait's condition, which is asked outside the body.
                routine.isOver = true;
                Log::CurrentException();
            }
        }
        std::erase_if(routines, [](const auto& routine) { return routine->isOver; });
    }
};

}  // namespace

void Wait::Begin(RunningRoutine& routine) const {
    // Without the margin, rounding would add a frame to a wait of a whole number of frames.
    constexpr double margin = 1e-6;
    routine.wait = *this;
    // Uses the clock that `IsDue` compares with. At time 2, a wait of 0.5 seconds is due from
    // 2.499999.
    routine.deadline = (kind == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + seconds - margin;
    routine.waitFrame = Time::FrameCount();
    routine.isWaiting = true;
}

Routine::~Routine() {
    // Null once moved from. Destroying a suspended coroutine also destroys its locals, including a
    // routine it holds and awaits.
    if (coroutine) coroutine.destroy();
}

// Only stacks the routine; control returns to `Resume`, which then runs it.
void Routine::await_suspend(Coroutine waiter) const {
    waiter.promise().running->Enter(coroutine);
}

void Routine::await_resume() const {
    if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop() const {
    // Only marks the run, so a routine can stop itself; the runner drops it in its next pass.
    if (const auto running = routine.lock()) running->isOver = true;
}

RoutineHandle RunRoutine(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    running->Resume();
    // A routine that ends in its first run is never listed, and its handle has nothing left to
    // name.
    if (!running->isOver) ClassWide<RoutineRunner>().routines.push_back(running);
    return RoutineHandle(running);
}

}  // namespace Inkvale
