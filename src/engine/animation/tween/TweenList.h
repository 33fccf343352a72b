#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween/TweenState.h"

namespace Inkvale {

/// Owns the running tweens and advances them, in the order they were made.
class TweenList final : public Object {
public:
    static TweenList& Get();
    TweenList();

    /// `subject` is what it writes to, if that is an object; it is the first target too.
    std::weak_ptr<TweenState> Add(std::shared_ptr<TweenState> tween, TweenKey subject = {});

    /// Visits the live tweens outside sequences. Those that `visit` makes are left out.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            TweenState& tween = *tweens[i];
            if (tween.IsAlive() && !tween.isNested) visit(tween);
        }
    }

    template <class Visit>
    void ForEach(const TweenKey& key, Visit visit) {
        if (!key.IsSet()) return;
        ForEach([&](TweenState& tween) {
            if (tween.id == key || tween.target == key) visit(tween);
        });
    }

private:
    void Advance(UpdateType type);

    /// Dead ones stay until the frame's end, so that no callback can free the tween that runs it.
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Inkvale
