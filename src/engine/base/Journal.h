#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Json.h"

namespace Inkvale {

/// Grant and Spend are every change of a balance or of what the player owns, with its `amount`, the `balance` after
/// it and the `claim` that made it (empty where none was named).
INKVALE_ENUM(JournalKind, State, Screen, Sound, Effect, Ad, Analytics, Haptic, Notification, Log, Grant, Spend);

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

    /// The entries since the last call, oldest first. Past 65,536 unread ones the oldest quarter is dropped, but for
    /// its grants and spendings, which a reader needs whole to account for the balances.
    static std::vector<JournalEntry> Take();

    /// Names what is granted while it lives, innermost first: the same claim granted again has the same name, so a
    /// second grant of it shows. An empty name leaves the outer claim current. Main thread only.
    class Claim {
    public:
        explicit Claim(std::string name);
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

        /// Empty outside every claim.
        static std::string_view Current();

    private:
        std::string name;
        const Claim* outer;
    };

    /// A change of a balance or of what is owned, as Grant or Spend by its sign, under the current claim.
    static void RecordChange(std::string_view what, float amount, float balance);
};

}  // namespace Inkvale
