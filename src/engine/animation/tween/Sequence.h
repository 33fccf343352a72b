#pragma once

#include "engine/animation/tween/Tween.h"

namespace Inkvale {

/// A handle to a time line of tweens, made by `Tweens::NewSequence` and filled before its first update.
///
/// A tween put into it must have its delay and loops set already. From then on it is the sequence's: it reads its
/// start value when its turn comes, runs on the sequence's clock and is no longer found by its own id or target.
/// A sequence that holds a per-step tween runs per step.
class Sequence final : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    operator Tween() const { return Tween(state); }

    /// Adds after everything so far.
    Sequence Append(Tween tween) const;
    /// Adds to start together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Callbacks run in every round, but not on the way back of a yoyo.
    Sequence AppendCallback(Callback<> callback) const;
    Sequence InsertCallback(float atSeconds, Callback<> callback) const;
};

extern template class TweenHandle<Sequence>;

}  // namespace Inkvale
