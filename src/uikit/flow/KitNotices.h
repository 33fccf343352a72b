#pragma once

#include "foundation/events/IEvent.h"

namespace Inkvale::UiKit {

/// Published when the player switches sound effects, music or vibration in the kit's settings.
struct SoundValueChanged : IEvent {
    bool isOn = false;
};

struct MusicValueChanged : IEvent {
    bool isOn = false;
};

struct VibrationValueChanged : IEvent {
    bool isOn = false;
};

}  // namespace Inkvale::UiKit
