#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"

namespace Inkvale {

/// Follows one object through initialisation, tear-down and destruction.
class ILifecycleTracker : public IInitializable, public IDeinitializable {
public:
    virtual void OnDestroy() = 0;
};

}  // namespace Inkvale
