#pragma once

#include "presentation/debug/DebugOptions.h"
#include "presentation/debug/TouchSequence.h"

namespace Inkvale {

class DebugConsole;
class TouchSequenceView;

/// Guards the debug console, which every build has: its opening gesture works only after a hidden sequence of taps on
/// the edges of the screen.
class DebugTool final : public Object {
public:
    static constexpr std::string_view Version = "1.0.0";

    static DebugTool& Instance();

    DebugTool();

    /// Starts listening for the sequence, which then works once.
    void Enable();
    void Disable();
    void Dispose();

    DebugConsole& Console() const { return *console; }

    Event<> DebugToolOpened;
    Event<> DebugToolClosed;

private:
    void ValidateConfig() const;
    void AddStandingOptions();
    void TouchSequence_SequenceCompleted();
    void OnUniqueLoggerNameAdded(const std::string& name);

    TouchSequence touchSequence;
    Ref<TouchSequenceView> touchSequenceView;
    Ref<DebugConsole> console;
    std::shared_ptr<DebugOptions> options;
};

}  // namespace Inkvale
