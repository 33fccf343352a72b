/*
 * Hands the group's volume to a field visitor by name.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void AudioMixerGroup::Fields(FieldVisitor& visit) {
    visit("volume", volume);
}

}  // namespace Inkvale
