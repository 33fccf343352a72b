#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Brings up what the player sees first.
class IGameLauncher {
public:
    virtual ~IGameLauncher() = default;

    virtual void Launch(Callback<> onLaunched) const = 0;
};

}  // namespace Inkvale
