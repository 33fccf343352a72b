#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

INKVALE_ENUM(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None);

/// The vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// None, and any preset on a device without haptics, does nothing.
    virtual void Play(HapticTypes preset) = 0;
};

}  // namespace Inkvale
