/*
 * Passes sound and scores to command-line programs through files in the scratch folder. Each
 * operation writes its input, runs the program to its end and reads back what it left. Raw
 * waveforms are bare 32-bit floats without a header, so rate and channel count have to travel on
 * the command line or be known to the reader. File names are fixed, so a later call overwrites the
 * files of an earlier one and calls on one instance must not overlap.
 */
#include "bake/audio/AudioTools.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/BakeFiles.h"

namespace Inkvale {
namespace {

constexpr const char* Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* Result = "result.f32";
constexpr float TailSeconds = 3;
/// SoX clips at full scale, and its effects add gain.
constexpr float EffectsHeadroom = 0.25f;

}  // namespace

Waveform AudioTools::ApplyEffects(Waveform sound, std::string_view effects) const {
    if (effects.empty()) return sound;
    // Sets the peak to 0.25 whatever it was, so effects that depend on level, such as overdrive,
    // act alike on loud and quiet input. Silence is skipped, as it would divide by zero. The old
    // level is not restored.
    if (const float peak = sound.Peak(); peak > 0) sound.Scale(EffectsHeadroom / peak);
    sound.AppendSilence(TailSeconds);
    std::vector<std::string> command = SoxReading(sound);
    // SoX applies format options to the file named after them, and expects effects after the
    // output file.
    command.insert(command.end(), {"-r", std::to_string(Waveform::Rate), "-c", std::to_string(sound.channels),
                                   folder.Path() / Result});
    std::istringstream words{std::string(effects)};
    // Words are split at whitespace and no shell is involved, so quotes have no special meaning.
    for (std::string word; words >> word;) command.push_back(word);
    Run(command);
    return ReadResult(sound.channels);
}

MidiScore AudioTools::ReadAbc(const std::filesystem::path& tune) const {
    const std::filesystem::path midi = folder.Path() / "tune.mid";
    std::istringstream report(Run({"abc2midi", tune, "-o", midi}));
    std::string complaints;
    for (std::string line; std::getline(report, line);) {
        // Run returns both output streams, so complaints are found on either. They are gathered
        // first, so that one run shows them all.
        if (line.starts_with("Error") || line.starts_with("Warning")) complaints += "\n  " + line;
    }
    if (!complaints.empty()) throw std::runtime_error(tune.filename().string() + complaints);
    return MidiScore::Read(BakeFiles::ReadWritten(midi));
}

Waveform AudioTools::Play(const MidiScore& score, bool hasReverb) const {
    const std::filesystem::path midi = folder.Path() / "score.mid";
    BakeFiles::Write(midi, score.Write(TailSeconds));
    // An empty -f keeps the user's own FluidSynth settings out of the result.
    Run({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(Waveform::Rate), "-R", hasReverb ? "1" : "0",
         "-C", "0", "-O", "float", "-T", "raw", "-F", folder.Path() / Result, Soundfont, midi});
    return ReadResult(2);
}

std::string AudioTools::Encode(const Waveform& sound, int quality) const {
    const std::filesystem::path encoded = folder.Path() / "result.ogg";
    std::vector<std::string> command = SoxReading(sound);
    // For an .ogg output SoX reads -C as the Vorbis quality.
    command.insert(command.end(), {"-C", std::to_string(quality), encoded});
    Run(command);
    return BakeFiles::ReadWritten(encoded);
}

std::string AudioTools::Run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the strings of `command`, which stay put until the process has been
    // started.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::filesystem::path log = folder.Path() / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Actions run in the order they were added. Before the open above, this would send errors to
    // the baker's own output instead of the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // The error comes back as the return value, not in errno.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("Cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // A status of 0 means a normal exit with code 0; another exit code or a signal makes it
    // nonzero. The log is complete only once the wait is over, so it is read afterwards.
    const bool hasSucceeded = waitpid(process, &status, 0) == process && status == 0;
    std::string printed = BakeFiles::ReadWritten(log);
    if (!hasSucceeded) throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
    return printed;
}

std::vector<std::string> AudioTools::SoxReading(const Waveform& sound) const {
    const std::filesystem::path input = folder.Path() / "input.f32";
    BakeFiles::Write(input,
                     {reinterpret_cast<const char*>(sound.samples.data()), sound.samples.size() * sizeof(float)});
    // -R makes the output the same on every run.
    return {"sox", "-R", "-r", std::to_string(Waveform::Rate), "-c", std::to_string(sound.channels), input};
}

Waveform AudioTools::ReadResult(int channels) const {
    const std::string bytes = BakeFiles::ReadWritten(folder.Path() / Result);
    // The division drops an incomplete last sample: 10 bytes make 2 floats.
    Waveform sound{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), sound.samples.size() * sizeof(float), reinterpret_cast<char*>(sound.samples.data()));
    return sound;
}

}  // namespace Inkvale
