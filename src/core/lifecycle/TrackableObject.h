#pragma once

#include "core/lifecycle/ITrackable.h"
#include "core/lifecycle/LifecycleTracker.h"
#include "engine/base/Object.h"

namespace Inkvale {

/// A plain object whose initialisation is recorded.
class TrackableObject : public Object, public ITrackable {
public:
    ~TrackableObject() override { tracker.OnDestroy(); }

    ILifecycleTracker* Tracker() override { return &tracker; }

private:
    LifecycleTracker tracker{""};
};

}  // namespace Inkvale
