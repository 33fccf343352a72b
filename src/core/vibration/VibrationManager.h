#pragma once

#include "core/vibration/IngameVibrationType.h"
#include "platform/IHaptics.h"

namespace Inkvale {

/// Plays haptics while the player has them switched on, each preset at most once in its cooldown.
class VibrationManager {
public:
    static constexpr std::string_view VibrationKey = "Vibration";

    /// Nothing plays before this.
    static void Initialize();
    static void Deinitialize();

    static bool IsVibrationEnabled();
    static void SetVibrationEnabled(bool isEnabled);

    static void Play(IngameVibrationType type);
    static void Play(HapticTypes preset);
};

}  // namespace Inkvale
