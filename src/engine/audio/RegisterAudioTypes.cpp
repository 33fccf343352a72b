/*
 * Adds the audio group and source types to the type registry, each under its own name.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/TypeRegistry.h"

namespace Inkvale {

void RegisterAudioTypes() {
    TypeRegistry::Add<AudioMixerGroup>("AudioMixerGroup");
    TypeRegistry::Add<AudioSource>("AudioSource");
}

}  // namespace Inkvale
