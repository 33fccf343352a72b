#pragma once

#include "engine/base/Enum.h"
#include "presentation/screens/IUiBehaviour.h"

namespace Inkvale {

class CameraOffsetSettings;

INKVALE_ENUM(MainMenuScreenState, WithScrollLiveOps = 0, WithoutScrollLiveOps = 1, CombinedCollection = 2);

/// One layout of the main menu.
class IMainMenuBehaviour : public IUiBehaviour {
public:
    /// While this is set, no widget forces its proposal on the player.
    virtual bool IsAnyForceProposeActive() const = 0;
    virtual void SetAnyForceProposeActive(bool isActive) = 0;
    virtual bool IsMechanicAvailable() const = 0;
    virtual MainMenuScreenState ScreenState() const = 0;
    virtual const CameraOffsetSettings& GetCameraOffsetSettings() const = 0;
};

}  // namespace Inkvale
