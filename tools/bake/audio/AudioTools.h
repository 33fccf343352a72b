#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/audio/MidiScore.h"
#include "bake/audio/Waveform.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {

/// Runs SoX, abc2midi and FluidSynth in a scratch folder of its own, so one instance serves one thread. Every call
/// throws with the program's own words when it fails.
class AudioTools {
public:
    /// `effects` is a SoX effect chain such as "overdrive 8 reverb 30". The result has room for its echoes.
    Waveform ApplyEffects(Waveform sound, std::string_view effects) const;
    /// Also refuses what abc2midi would only complain of, such as a bar of the wrong length.
    MidiScore ReadAbc(const std::filesystem::path& tune) const;
    /// In stereo, with the last notes ringing out.
    Waveform Play(const MidiScore& score, bool hasReverb) const;
    /// `quality` is Vorbis's, from 0 to 10.
    std::string Encode(const Waveform& sound, int quality) const;

private:
    /// Returns what the program printed.
    std::string Run(const std::vector<std::string>& command) const;
    /// Starts a SoX command line that reads the sound.
    std::vector<std::string> SoxReading(const Waveform& sound) const;
    Waveform ReadResult(int channels) const;

    TemporaryFolder folder;
};

}  // namespace Inkvale
