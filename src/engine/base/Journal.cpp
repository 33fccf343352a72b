#include "engine/base/Journal.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Inkvale {
namespace {

constinit std::atomic<bool> isOpen = false;
/// A long run that nobody reads would otherwise grow by megabytes a minute, mostly in log lines.
constexpr std::size_t KeptEntries = std::size_t(1) << 16;

/// A log line keeps its level here, and becomes an entry with the level as its data only when it is taken: an object
/// of data for each line would be a third of the journal's memory.
struct Kept {
    JournalEntry entry;
    std::optional<LogLevel> level;
};

void Keep(JournalKind kind, std::string_view name, Json data, std::optional<LogLevel> level);

void RecordLogLine(LogLevel level, std::string_view text) {
    if (isOpen) Keep(JournalKind::Log, text, {}, level);
}

struct OpenJournal {
    OpenJournal() {
        // Builds the clock here, on the main thread, and ahead of the journal, so that it also outlasts it.
        Time::UnscaledNow();
    }
    ~OpenJournal() { isOpen = false; }

    std::mutex mutex;
    /// A deque, which drops its oldest entries and grows without moving the rest or holding room to spare.
    std::deque<Kept> entries;
    LogListener listener{RecordLogLine};
};

void Keep(JournalKind kind, std::string_view name, Json data, std::optional<LogLevel> level) {
    OpenJournal& journal = ClassWide<OpenJournal>();
    const std::scoped_lock lock(journal.mutex);
    // A quarter at a time, so that dropping costs little for each entry; the few grants and spendings stay.
    if (journal.entries.size() >= KeptEntries) {
        const auto end = journal.entries.begin() + KeptEntries / 4;
        const auto kept = std::stable_partition(journal.entries.begin(), end, [](const Kept& kept) {
            return kept.entry.kind == JournalKind::Grant || kept.entry.kind == JournalKind::Spend;
        });
        journal.entries.erase(kept, end);
    }
    journal.entries.push_back({{Time::UnscaledNow(), kind, std::string(name), std::move(data)}, level});
}

}  // namespace

void Journal::Open() {
    ClassWide<OpenJournal>();
    isOpen = true;
}

bool Journal::IsOpen() {
    return isOpen;
}

void Journal::Record(JournalKind kind, std::string_view name, Json data) {
    if (isOpen) Keep(kind, name, std::move(data), {});
}

namespace {
const Journal::Claim* innermostClaim = nullptr;
}

Journal::Claim::Claim(std::string name) : name(std::move(name)), outer(innermostClaim) {
    if (!this->name.empty()) innermostClaim = this;
}

Journal::Claim::~Claim() {
    if (!name.empty()) innermostClaim = outer;
}

std::string_view Journal::Claim::Current() {
    return innermostClaim != nullptr ? std::string_view(innermostClaim->name) : std::string_view();
}

void Journal::RecordChange(std::string_view what, float amount, float balance) {
    if (!isOpen || amount == 0) return;
    Keep(amount > 0 ? JournalKind::Grant : JournalKind::Spend, what,
         Json::MakeObject({{"amount", amount}, {"balance", balance}, {"claim", std::string(Claim::Current())}}), {});
}

std::vector<JournalEntry> Journal::Take() {
    if (!isOpen) return {};
    static constexpr std::array levelNames{"debug", "info", "warning", "error", "fault"};
    std::deque<Kept> taken;
    {
        OpenJournal& journal = ClassWide<OpenJournal>();
        const std::scoped_lock lock(journal.mutex);
        taken.swap(journal.entries);
    }
    std::vector<JournalEntry> entries;
    entries.reserve(taken.size());
    // Each block of the deque is freed as soon as it has been moved out.
    for (; !taken.empty(); taken.pop_front()) {
        Kept& kept = taken.front();
        if (kept.level) kept.entry.data = Json::MakeObject({{"level", levelNames[std::size_t(*kept.level)]}});
        entries.push_back(std::move(kept.entry));
    }
    return entries;
}

}  // namespace Inkvale
