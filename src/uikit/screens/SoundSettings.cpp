/*
 * Names the key and the clip to the field visitor, and looks the sound service up afresh at each
 * play instead of keeping it.
 */
#include "uikit/screens/SoundSettings.h"

#include "engine/audio/AudioClip.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/services/Services.h"

namespace Inkvale::UiKit {

void SoundSettings::Fields(FieldVisitor& visit) {
    visit("soundKey", soundKey);
    visit("soundClip", soundClip);
}

void SoundSettings::Play() const {
    const Ref<ISoundManager> sound = Services::SoundManager();
    if (sound && soundClip) sound->AddSoundAndPlay(soundKey, soundClip);
}

}  // namespace Inkvale::UiKit
