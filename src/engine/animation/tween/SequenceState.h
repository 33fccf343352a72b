#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween/TweenState.h"

namespace Inkvale {

/// A time line of tweens and callbacks; what a `Sequence` handle stands for.
class SequenceState final : public TweenState {
public:
    SequenceState() : TweenState(0) { ease = Ease::Linear; }

    void Insert(double at, std::shared_ptr<TweenState> tween);
    void Insert(double at, Callback<> callback);
    void AppendInterval(double seconds);

    /// Where the step appended last begins, and so where a joined one does.
    double lastStepStart = 0;

private:
    /// Holds a tween or a callback.
    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
        Callback<> callback;
        bool isReached = false;
    };

    void Add(Step step, double length);
    void Apply(double time, bool withCallbacks) override;
    void LeaveRound(bool withCallbacks) override { Apply(IsReturning() ? 0 : duration, withCallbacks); }
    void Rewind() override;

    std::vector<Step> steps;
    double cursor = 0;
};

}  // namespace Inkvale
