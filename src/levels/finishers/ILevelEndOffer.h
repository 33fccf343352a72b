#pragma once

#include "core/enums/GameMode.h"
#include "engine/base/Callback.h"

namespace Inkvale {

/// An offer of the meta game that may take the place of the result screen at the end of a whole level. The layer
/// that owns it registers it with `LevelEndOffers` when the services are built.
class ILevelEndOffer {
public:
    virtual ~ILevelEndOffer() = default;

    virtual bool IsAvailable(GameMode mode) const = 0;
    /// Called once the level is covered by its transition. The offer calls `onFinished` when the level may go, and
    /// completes it with its own result when it closes.
    virtual void Show(GameMode mode, Callback<> onFinished) = 0;
};

}  // namespace Inkvale
