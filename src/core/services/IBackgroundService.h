#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// Tells when the game goes to the background and comes back, and after how long.
class IBackgroundService {
public:
    virtual ~IBackgroundService() = default;

    /// Now, when none is stored.
    virtual DateTime LastBackgroundStateChangeTime() const = 0;

    /// True for the background, with the time since the last change. Starting the game counts as coming back.
    Event<bool, TimeSpan> OnApplicationSuspend;
};

}  // namespace Inkvale
