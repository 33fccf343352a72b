#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

namespace Inkvale {

class FieldVisitor;

INKVALE_ENUM(SoundWave, Sine, Triangle, Square, Saw, Noise);

/// One voice of a sound: a synthesised wave, or notes from the soundfont. docs/content.md explains each field.
struct SoundLayer {
    void Fields(FieldVisitor& visit);

    float at = 0;
    float gain = 0;
    std::optional<float> length;
    std::string notes;
    float step = 0.1f;
    int repeat = 1;
    float rise = 0;
    std::string sox;

    std::optional<int> program;
    bool drums = false;

    SoundWave wave = SoundWave::Sine;
    std::vector<float> pitch{440};
    Vector2 vibrato;
    Vector2 fm;
    std::string vowels;
    std::vector<float> lowpass;
    std::vector<float> bandpass;
    std::vector<float> highpass;
    float resonance = 0.8f;
    float attack = 0.002f;
    float decay = 0;
    float release = 0.02f;
    std::vector<float> envelope;
    Vector2 tremolo;
};

/// How one sound differs from its recipe.
struct SoundVariant {
    void Fields(FieldVisitor& visit);

    /// In semitones.
    float pitch = 0;
    /// A factor on all times.
    float stretch = 1;
    float gain = 0;
};

/// A row of a file under content/sounds.
struct SoundRecipe {
    void Fields(FieldVisitor& visit);

    std::vector<SoundLayer> layers;
    std::string sox;
    /// In decibels from the common level.
    float gain = 0;
    /// The seconds of one round; 0 for a sound that ends.
    float loop = 0;
    /// When there are any, they are baked in place of the recipe itself.
    OrderedMap<std::string, SoundVariant> variants;
};

}  // namespace Inkvale
