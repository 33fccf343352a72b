#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Json.h"

namespace Inkvale {

INKVALE_ENUM(JournalKind, State, Screen, Sound, Effect, Ad, Analytics, Haptic, Notification, Log);

struct JournalEntry {
    /// Unscaled seconds since the start.
    double time = 0;
    JournalKind kind = JournalKind::Log;
    std::string name;
    Json data;
};

/// The record of what a player would have heard, felt or been sent, for tests and inkvale-drive to read.
/// It keeps nothing until it is opened, so in a player's game recording costs one test of a flag.
class Journal {
public:
    /// From here on log lines are recorded too. It closes with the class-wide state.
    static void Open();
    /// Worth asking before building `data` on a busy path.
    static bool IsOpen();

    /// Safe on any thread.
    static void Record(JournalKind kind, std::string_view name, Json data = {});

    /// The entries since the last call, oldest first. Past 65,536 unread ones the oldest quarter is dropped.
    static std::vector<JournalEntry> Take();
};

}  // namespace Inkvale
