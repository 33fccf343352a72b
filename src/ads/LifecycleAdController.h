#pragma once

#include <set>

#include "engine/base/Object.h"

namespace Inkvale {

/// Lets the inactivity timer run only once the game has started, and not under a finger or a forced proposal.
class LifecycleAdController final : public Object {
public:
    LifecycleAdController();

    /// `target` is only a token; each blocks at most once.
    void SetTimerBlocked(bool isBlocked, const void* target);
    bool IsTimerBlocked(const void* target) const { return timerBlockers.contains(target); }

    /// The one token of the dice board's rolls.
    static const void* MonopolyAvailabilityToken();

private:
    void UiMonopolyScreen_OnRollsStarted();

    std::set<const void*> timerBlockers;
    bool wasGameLoaded = false;
};

}  // namespace Inkvale
