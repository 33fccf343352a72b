#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/audio/Waveform.h"
#include "engine/base/Math.h"

namespace Inkvale {

class AudioTools;
class FieldVisitor;

/// A row of a file under content/music: an ABC tune, and how it is played.
struct MusicRecipe {
    void Fields(FieldVisitor& visit);

    /// In stereo and level-matched. A loop lasts exactly as long as its bars.
    Waveform Render(const std::filesystem::path& abcFile, const AudioTools& tools) const;

    /// The ABC file's path below content/music, without its extension.
    std::string tune;
    bool loop = true;
    /// In semitones.
    int transpose = 0;
    /// A factor on the tune's own.
    float tempo = 1;
    /// Pairs of a program in the tune and the one that plays instead.
    std::vector<Vector2Int> programs;
    std::string sox;
    /// In decibels from the common level.
    float gain = 0;
};

}  // namespace Inkvale
