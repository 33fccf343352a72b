#pragma once

#include "core/services/IBackgroundService.h"

namespace Inkvale {

/// Follows the system's background notice from the game's launch on.
class BackgroundService final : public Object, public IBackgroundService {
public:
    BackgroundService();

    DateTime LastBackgroundStateChangeTime() const override;

private:
    void GameManager_OnGameLaunched();
    void CheckSuspend(bool isEnteredBackground);
};

}  // namespace Inkvale
