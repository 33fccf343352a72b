#pragma once

#include "platform/IHaptics.h"

namespace Inkvale {

/// A desktop cannot vibrate, so each preset goes to the Journal under its name.
class RecordedHaptics final : public IHaptics {
public:
    void Play(HapticTypes preset) override;
};

}  // namespace Inkvale
