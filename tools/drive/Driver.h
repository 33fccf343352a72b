#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "drive/DriveOptions.h"
#include "drive/Finger.h"
#include "drive/FrameStats.h"
#include "drive/Words.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "foundation/program/GameApp.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {

/// Runs the whole game in simulated time, with no display, and plays it by the commands of docs/drive.md.
/// The commands are in commands/, a file to a topic; each file is listed in Commands.cpp.
class Driver final : public Object {
public:
    /// What WaitUntil raises when its condition did not come to hold in time.
    struct Timeout : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Gives the members of its answer, or null for none, and fails by raising.
    using Command = std::function<Json(Words&)>;

    /// Raised after every frame.
    Event<> OnFrame;
    /// Adds the game's members to the answer of `state`.
    Event<Json&> OnState;
    /// For `monkey`. Sets the flag while the level takes strokes, and adds the screen points where one can start.
    Event<bool&, std::vector<Vector2>&> OnAskStrokeStarts;

    /// Nothing of the game runs before Start, so a test can still add content or store values.
    explicit Driver(DriveOptions options);
    ~Driver() override;

    /// Loads the first scene and runs its first frame. This and Quit raise when the game has logged a fault.
    void Start();
    /// As closing the window does.
    void Quit();

    /// The answer to one line, with "ok" and perhaps "error"; nothing for a blank line or a comment.
    std::optional<Json> Execute(std::string_view line);
    /// Starts, prints an answer for each command up to the first failure, and quits. True when all went well.
    bool RunScript(std::istream& script, std::ostream& answers);

    void Add(std::string name, Command command);
    /// Adds a form of `until`: `wait` is given the name that follows the kind.
    void AddWait(std::string kind, std::function<void(const std::string&)> wait);

    /// In the background only the wall clock moves. Raises when the game logs a fault or asks to quit.
    void RunFrame();
    void Wait(double seconds);
    /// Raises "<what> within <seconds> s" when the condition does not come to hold.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 60);

    /// Simulated seconds since the start, in the background too; jumps of the clock do not count.
    double Elapsed() const { return static_cast<double>(frames) / options.framesPerSecond; }
    const DriveOptions& Options() const { return options; }
    const Json& PreviousAnswer() const { return previousAnswer; }

    Finger finger{*this};
    FrameStats stats;

private:
    void RaiseFirstFault();

    DriveOptions options;
    std::mutex faultMutex;
    std::optional<std::string> firstFault;
    LogListener faultListener;
    std::optional<TemporaryFolder> temporarySaves;
    GameApp app;
    /// After the app: commands may own what must go before the class-wide state does.
    std::map<std::string, Command> commands;
    std::map<std::string, std::function<void(const std::string&)>> waits;
    Json previousAnswer;
    std::int64_t frames = 0;
};

}  // namespace Inkvale
