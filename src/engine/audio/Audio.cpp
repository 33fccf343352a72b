/*
 * Forwards to the class-wide AudioMixer, which holds the pause flag and opens the device, so
 * nothing is stored here.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/ClassWide.h"

namespace Inkvale::Audio {

AudioDevice* OpenDevice(AudioDevice::Kind kind) {
    return ClassWide<AudioMixer>().OpenDevice(kind);
}

void SetPaused(bool isPaused) {
    ClassWide<AudioMixer>().isPaused = isPaused;
}

bool IsPaused() {
    return ClassWide<AudioMixer>().isPaused;
}

}  // namespace Inkvale::Audio
