#pragma once

#include <set>

#include "engine/base/Event.h"
#include "engine/base/Object.h"

namespace Inkvale {

/// Lets the inactivity timer run only once the game has started, and not under a finger or a forced proposal.
class LifecycleAdController final : public Object {
public:
    LifecycleAdController();

    /// `target` is only a token; each blocks at most once.
    void SetTimerBlocked(bool isBlocked, const void* target);
    bool IsTimerBlocked(const void* target) const { return timerBlockers.contains(target); }

    /// Raised by what holds the timer as a finger on the screen would, such as a screen's animation that plays on
    /// its own: true with a token of the raiser's own to hold it, false with the same token to let go.
    static inline Event<bool, const void*> OnHoldChanged;

private:
    std::set<const void*> timerBlockers;
    bool wasGameLoaded = false;
};

}  // namespace Inkvale
