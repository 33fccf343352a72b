#pragma once

#include <cstdint>

#include "bake/audio/SoundRecipe.h"
#include "bake/audio/Waveform.h"

namespace Inkvale {

/// One note of a layer, after the variant's pitch and stretch.
struct Tone {
    float seconds = 0;
    /// Multiplies the layer's pitch curve.
    float pitchFactor = 1;
    /// Multiplies its filters' frequencies.
    float filterFactor = 1;
    /// Multiplies its attack, decay and release.
    float stretch = 1;
    /// Has no start and no end: its curves close, and its rates are nudged so that whole cycles fit.
    bool isEndless = false;
    uint32_t seed = 1;
};

/// Renders what SoX's own generator cannot: pitch curves, swept filters, vowels and exactly periodic loops.
Waveform Synthesize(const SoundLayer& layer, const Tone& tone);

}  // namespace Inkvale
