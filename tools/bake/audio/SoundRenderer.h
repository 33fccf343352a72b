#pragma once

#include "bake/audio/SoundRecipe.h"
#include "bake/audio/Waveform.h"

namespace Inkvale {

class AudioTools;

/// Mixes a recipe's layers into a finished mono sound: level-matched, and either faded at its edges or a seamless loop.
/// The seed decides its noise. Throws on a recipe that makes no sense or no sound.
Waveform RenderSound(const SoundRecipe& recipe, const SoundVariant& variant, uint32_t seed, const AudioTools& tools);

}  // namespace Inkvale
