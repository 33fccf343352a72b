#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "platform/IDevice.h"

namespace Inkvale {

/// Announces a new size of the screen, and a turn of the device.
class ScreenChangesMonitor {
public:
    /// Scaled seconds between two looks.
    static constexpr float CheckDelay = 0.5f;

    static inline Event<Vector2> OnResolutionChange;
    /// Laying the device flat is no turn.
    static inline Event<DeviceOrientation> OnOrientationChange;

    static void Initialize();
    static void Deinitialize();
};

}  // namespace Inkvale
