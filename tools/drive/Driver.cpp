/*
 * Runs the game on a simulated clock, one frame at a time, under text commands. Execute looks up
 * the first word of a line, runs its handler and turns the result or exception into a JSON answer;
 * RunScript starts the game, does this for a stream and stops at the first failure. Time passes
 * through RunFrame, on which Wait and WaitUntil are built. A fault that the game only logs is kept
 * by the listener until RaiseFirstFault throws it, which happens after start-up, a frame, a
 * command or quitting.
 */
#include "drive/Driver.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "app/RegisterTypes.h"
#include "drive/commands/Commands.h"
#include "engine/base/Journal.h"
#include "engine/base/Random.h"
#include "engine/base/ThreadPool.h"
#include "engine/base/WallClock.h"
#include "engine/render/Screen.h"
#include "engine/scene/AppLifecycle.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "platform/NetworkState.h"
#include "platform/SystemNotices.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FolderLock.h"

namespace Inkvale {
namespace {

/// As the game does, a copy that finds the save folder taken shows only that.
PlatformServices OpenPlatform(DriveOptions& options, std::optional<TemporaryFolder>& temporarySaves) {
    GameApp::RequireAssets();
    // Before the store, so that what it has to say about a damaged file is among the events.
    Journal::Open();
    // The temporary folder is created inside the caller's optional, so it outlives this function
    // and the platform can go on using it.
    const std::filesystem::path folder =
        options.saveFolder.empty() ? temporarySaves.emplace().Path() : options.saveFolder;
    try {
        return DesktopServices::Simulated(folder, options.seed);
    } catch (const FolderTaken& taken) {
        Log::Warning("{}", taken.what());
        options.firstScene = GameApp::AlreadyOpenScene;
        return DesktopServices::Inert(folder);
    }
}

Json Failure(std::string_view error) {
    return Json::MakeObject({{"ok", false}, {"error", error}});
}

}  // namespace

// OpenPlatform reads the options, may change their first scene and may fill temporarySaves, so
// both members have to be declared before app. The listener also needs its mutex and firstFault to
// exist by the time it can be called.
Driver::Driver(DriveOptions chosen)
    : options(std::move(chosen)),
      faultListener([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(faultMutex);
          // Later faults are dropped until this one has been raised, as they are often only its
          // consequences.
          if (level == LogLevel::Fault && !firstFault) firstFault = text;
      }),
      app(OpenPlatform(options, temporarySaves), &RegisterTypes) {
    Log::SetPrintLevel(LogLevel::Warning);
    CustomDebug::WriteInEveryBuild();
    ThreadPool::SetLockstep(true);
    Random::Seed(options.seed);
    WallClock::SetUtcOffset(TimeSpan::Zero());
    WallClock::Set(options.clock);
    Screen::SetSize(options.width, options.height);
    if (options.isOffline) Platform::Network().Report(NetworkReachability::NotReachable);
    // All of this happens before Start, so the first scene already finds the seed, the clock, the
    // screen and the stored values in place.
    for (const auto& [key, value] : options.preferences) Platform::Preferences().Set(key, value);
    AddCommands(*this);
}

Driver::~Driver() {
    app.Quit();
    // The clock is static, so it would otherwise stay at the driven time for whatever runs next in
    // the process.
    WallClock::Reset();
}

void Driver::Start() {
    // A window's game starts within its first frame, so start-up counts as one.
    const FrameStats::Clock::time_point start = FrameStats::Clock::now();
    app.Start(options.firstScene);
    // A frame of zero length: neither the wall clock nor the count of frames moves.
    app.RunFrame(0);
    stats.AddFrame(start, 0);
    RaiseFirstFault();
}

void Driver::Quit() {
    app.Quit();
    RaiseFirstFault();
}

std::optional<Json> Driver::Execute(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return std::nullopt;
    try {
        const std::string name = words.Word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
        Json members = command->second(words);
        // Surplus words are noticed only after the command has run, so its effects remain although
        // the answer is a failure.
        words.RequireEnd();
        RaiseFirstFault();

        Json answer = Json::MakeObject({{"ok", true}});
        if (!members.IsNull()) std::ranges::move(members.AsObject(), std::back_inserter(answer.AsObject()));
        // Several expectations in a row all look at the answer before the first.
        if (name != "expect") previousAnswer = answer;
        return answer;
    } catch (const std::exception& error) {
        return Failure(error.what());
    }
}

bool Driver::RunScript(std::istream& script, std::ostream& answers) {
    // Flushed, for a caller that waits for each answer before it writes the next command.
    const auto print = [&](const Json& answer) { answers << answer.Dump() << std::endl; };
    try {
        Start();
        std::string line;
        // Blank lines give no answer but still count, so the number in a failure matches the line
        // in the script.
        for (int number = 1; std::getline(script, line); ++number) {
            std::optional<Json> answer = Execute(line);
            if (!answer) continue;
            const bool isOk = answer->At("ok").AsBool();
            if (!isOk) (*answer)["line"] = number;
            print(*answer);
            if (!isOk) return false;
        }
        Quit();
        return true;
    } catch (const std::exception& error) {
        print(Failure(error.what()));
        return false;
    }
}

void Driver::AddWait(std::string kind, std::function<void(const std::string&)> wait) {
    waits[std::move(kind)] = std::move(wait);
    // Each call registers "until" again, which merely replaces an equal command: the handler looks
    // into waits when it runs, so it also knows kinds added later.
    Add("until", [this](Words& words) {
        const std::string asked = words.Word();
        if (!waits.contains(asked)) throw std::invalid_argument(fmt::format("cannot wait for a \"{}\"", asked));
        waits.at(asked)(words.Word());
        return Json();
    });
}

void Driver::Add(std::string name, Command command) {
    commands.insert_or_assign(std::move(name), std::move(command));
}

void Driver::RunFrame() {
    if (AppLifecycle::IsQuitRequested()) throw std::runtime_error("the game has quit");

    // From the count of frames, so that the rounding of each does not add up.
    const auto ticksAt = [&](std::int64_t frame) { return frame * TimeSpan::TicksPerSecond / options.framesPerSecond; };
    // At 60 frames and ten million ticks a second, the first three frames take 166666, 166667 and
    // 166667 ticks, and 60 frames make exactly one second.
    ++frames;
    WallClock::Advance(TimeSpan::FromTicks(ticksAt(frames) - ticksAt(frames - 1)));
    // In the background time goes on, but the game gets no frame: no statistics, no OnFrame and no
    // check for faults.
    if (Platform::Notices().IsInBackground()) return;

    const FrameStats::Clock::time_point start = FrameStats::Clock::now();
    app.RunFrame(1.0 / options.framesPerSecond);
    stats.AddFrame(start, Elapsed());
    OnFrame.Raise();
    RaiseFirstFault();
}

void Driver::Wait(double seconds) {
    // A wait that overshoots a whole number of frames by a rounding error takes no extra frame.
    const auto frames = static_cast<long>(std::ceil(seconds * options.framesPerSecond - 1e-3));
    // For 0.07 s at 100 frames a second the product is slightly above 7; the small deduction keeps
    // it at 7 frames instead of 8. Zero seconds take none.
    for (long frame = 0; frame < frames; ++frame) RunFrame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    // The condition is tested before the first frame and once more before the timeout, so one that
    // already holds costs no frame, and one that comes true in the last frame still counts.
    for (const double end = Elapsed() + seconds; !condition(); RunFrame()) {
        if (Elapsed() >= end) throw Timeout(fmt::format("{} within {} s", what, seconds));
    }
}

void Driver::RaiseFirstFault() {
    const std::scoped_lock lock(faultMutex);
    // Taking the fault out clears it, so it fails one command and not those after it.
    if (const std::optional<std::string> fault = std::exchange(firstFault, std::nullopt)) {
        throw std::runtime_error(*fault);
    }
}

}  // namespace Inkvale
