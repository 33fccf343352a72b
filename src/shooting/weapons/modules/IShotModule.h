#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// Decides when the owner of a weapon should fire.
class IShotModule : public IInitializable, public IDeinitializable {
public:
    Event<> OnShotReady;
};

}  // namespace Inkvale
