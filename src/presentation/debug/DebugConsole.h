#pragma once

#include <deque>
#include <mutex>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// The in-game console: buttons by category over the latest lines of the log. While its gesture is on, three quick taps
/// in the top left of the screen open it.
class DebugConsole final : public Behaviour {
public:
    struct Option {
        std::string title;
        std::string category;
        /// Within its category.
        int sortOrder = 0;
        Callback<> action;
    };

    void Fields(FieldVisitor& visit) override;

    void AddOption(Option option);
    bool IsOpen() const { return isOpen; }
    void SetOpen(bool value);

    bool isGestureEnabled = false;
    /// Only lines that hold it are shown.
    std::string filterText;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Awake() override;
    void Update() override;
    void Remember(LogLevel level, std::string_view text);
    void Draw();
    void DrawOptions();
    void DrawLines();

    /// Keeps touches from the game while the console is open.
    Ref<SceneObject> blocker;
    std::vector<Option> options;
    std::mutex linesMutex;
    std::deque<Line> lines;
    std::optional<LogListener> listener;
    double lastTapTime = 0.0;
    int tapCount = 0;
    bool isOpen = false;
};

}  // namespace Inkvale
