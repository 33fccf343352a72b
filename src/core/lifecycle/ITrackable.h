#pragma once

namespace Inkvale {

class ILifecycleTracker;

/// An object whose initialisation is recorded.
class ITrackable {
public:
    virtual ~ITrackable() = default;
    virtual ILifecycleTracker* Tracker() = 0;
};

}  // namespace Inkvale
