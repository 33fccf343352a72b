#pragma once

#include "foundation/native/OnDemandEvent.h"

namespace Inkvale {

/// Tells the game when it goes to the background and when it comes back.
class PnApplicationStateRegister {
    static void FollowActivity();

public:
    /// True for the background. Raised on the main thread; what its handlers store is flushed right after.
    static inline OnDemandEvent<bool> OnApplicationEnteredBackground{FollowActivity};

    static void ApplicationChangedState(bool isVisible) { OnApplicationEnteredBackground.Raise(!isVisible); }
};

}  // namespace Inkvale
