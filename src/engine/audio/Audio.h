#pragma once

#include "engine/audio/AudioDevice.h"

/// The sound output as a whole. Until a device is opened, and after it has gone, everything plays on in silence.
namespace Inkvale::Audio {

/// Null, with one line in the log, when there is no such device. Sounds already under way stay silent.
AudioDevice* OpenDevice(AudioDevice::Kind kind = AudioDevice::Kind::Speakers);

/// Holds every sound where it is, also those started meanwhile. Going to the background does the same by itself.
void SetPaused(bool isPaused);
bool IsPaused();

}  // namespace Inkvale::Audio
