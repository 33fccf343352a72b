#include "engine/base/Journal.h"

#include <atomic>
#include <mutex>

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Inkvale {
namespace {

constinit std::atomic<bool> isOpen = false;
/// A long run that nobody reads would otherwise grow by megabytes a minute, mostly in log lines.
constexpr std::size_t KeptEntries = std::size_t(1) << 16;

void RecordLogLine(LogLevel level, std::string_view text) {
    static constexpr std::array names{"debug", "info", "warning", "error", "fault"};
    Journal::Record(JournalKind::Log, text, Json::MakeObject({{"level", names[static_cast<std::size_t>(level)]}}));
}

struct OpenJournal {
    OpenJournal() {
        // Builds the clock here, on the main thread, and ahead of the journal, so that it also outlasts it.
        Time::UnscaledNow();
    }
    ~OpenJournal() { isOpen = false; }

    std::mutex mutex;
    std::vector<JournalEntry> entries;
    LogListener listener{RecordLogLine};
};

}  // namespace

void Journal::Open() {
    ClassWide<OpenJournal>();
    isOpen = true;
}

bool Journal::IsOpen() {
    return isOpen;
}

void Journal::Record(JournalKind kind, std::string_view name, Json data) {
    if (!isOpen) return;
    OpenJournal& journal = ClassWide<OpenJournal>();
    const std::scoped_lock lock(journal.mutex);
    // A quarter at a time, so that dropping costs little for each entry.
    if (journal.entries.size() >= KeptEntries)
        journal.entries.erase(journal.entries.begin(), journal.entries.begin() + KeptEntries / 4);
    journal.entries.push_back({Time::UnscaledNow(), kind, std::string(name), std::move(data)});
}

std::vector<JournalEntry> Journal::Take() {
    if (!isOpen) return {};
    OpenJournal& journal = ClassWide<OpenJournal>();
    const std::scoped_lock lock(journal.mutex);
    return std::exchange(journal.entries, {});
}

}  // namespace Inkvale
