#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// Passes a laser's hit on to the components that act on it.
class ILaserDestroyableCallback {
public:
    virtual ~ILaserDestroyableCallback() = default;

    Event<> OnShouldStartLaserDestroy;
};

}  // namespace Inkvale
