#include "platform/desktop/SqlitePreferenceStore.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Inkvale {
namespace {

namespace fs = std::filesystem;

struct SqliteError : std::runtime_error {
    SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}

    /// Any other failure is the disk's or the moment's, and the file may well be whole.
    bool BlamesFile() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
    }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True while there is a row.
    bool Step() { return Check(sqlite3_step(statement)) == SQLITE_ROW; }

    void Run() {
        while (Step()) {
        }
        sqlite3_reset(statement);
    }

    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement, index, value)); }
    void Bind(int index, double value) { Check(sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
            // That is how SQLite stores a NaN.
            case SQLITE_NULL: return std::numeric_limits<double>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw SqliteError(code, sqlite3_errmsg(database));
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// Whether the folder refuses a little more data for lack of room. SQLite names most failed writes an I/O error,
/// and by then the system's reason is gone.
bool LacksRoom(const fs::path& folder) {
    const fs::path probe = folder / "prefs.db-room";
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return errno == ENOSPC || errno == EDQUOT;
    const std::array<char, std::size_t{64} * 1024> bytes{};
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    const int reason = errno;
    close(descriptor);
    unlink(probe.c_str());
    return written >= 0 ? written < static_cast<ssize_t>(bytes.size())
                        : reason == ENOSPC || reason == EDQUOT || reason == EFBIG;
}

const fs::path& Created(const fs::path& folder) {
    // A folder that cannot be made shows up, with its reason, when the file is opened.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

/// A test's way of killing the game inside a commit, from `INKVALE_KILL_IN_COMMIT=MICROSECONDS:FILE`: the first commit
/// that begins once FILE exists kills the process with SIGKILL at its first step between two statements that many
/// microseconds after it began, or after its last statement if it is quicker. A test makes FILE at the moment it
/// chooses, while the game waits, so the kill falls in the next commit after that moment.
struct CommitKill {
    std::chrono::microseconds after{};
    fs::path armedBy;
};

/// Read once: a game without the variable pays one test of an empty optional per commit.
const std::optional<CommitKill>& CommitKillOfTest() {
    static const std::optional<CommitKill> kill = []() -> std::optional<CommitKill> {
        const char* text = std::getenv("INKVALE_KILL_IN_COMMIT");
        if (text == nullptr) return std::nullopt;
        const std::string_view value = text;
        const auto colon = value.find(':');
        long long microseconds = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), microseconds);
        if (colon == std::string_view::npos || error != std::errc() || end != value.data() + colon ||
            microseconds < 0 || colon + 1 == value.size()) {
            Log::Warning("INKVALE_KILL_IN_COMMIT={} is not MICROSECONDS:FILE, and no commit is killed.", value);
            return std::nullopt;
        }
        return CommitKill{std::chrono::microseconds(microseconds), fs::path(value.substr(colon + 1))};
    }();
    return kill;
}

/// Kills the process at the steps of a commit once the test's moment has come; does nothing otherwise.
class CommitKiller {
public:
    CommitKiller() {
        const auto& kill = CommitKillOfTest();
        std::error_code ignored;
        if (kill && fs::exists(kill->armedBy, ignored)) deadline = std::chrono::steady_clock::now() + kill->after;
    }

    /// Between two statements.
    void Step() const {
        if (deadline && std::chrono::steady_clock::now() >= *deadline) Die();
    }

    /// After the last statement.
    void Committed() const {
        if (deadline) Die();
    }

private:
    [[noreturn]] static void Die() {
        ::kill(getpid(), SIGKILL);
        std::abort();
    }

    std::optional<std::chrono::steady_clock::time_point> deadline;
};

}  // namespace

void SqlitePreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder, Survives survives)
    : lock(Created(folder)), file(folder / "prefs.db"), survives(survives) {
    for (const bool isFirstTry : {true, false}) {
        try {
            Open();
            ReadAll();
            return;
        } catch (const SqliteError& error) {
            database.reset();
            values.clear();
            Log::Warning("The save file {} cannot be read: {}.", file.string(), error.what());
            if (!isFirstTry || !error.BlamesFile() || !MoveAside()) break;
        }
    }
    Log::Warning("Progress will not be saved until the game is started again.");
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Flush();
}

void SqlitePreferenceStore::Open() {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database.reset(opened);
    if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errstr(code));
    Statement(opened, survives == Survives::PowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF").Run();
}

// Writes nothing, so that a full or read-only disk still gives back what it holds.
void SqlitePreferenceStore::ReadAll() {
    Statement check(database.get(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT, "it fails the integrity check");

    const bool isNew = !Statement(database.get(), "SELECT 1 FROM sqlite_master").Step();
    if (isNew) return;

    Statement rows(database.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) values.insert_or_assign(rows.Text(0), rows.Value(1));
}

bool SqlitePreferenceStore::MoveAside() {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) return false;

    // Left behind, its journal would be thrown away with the first write to the new file.
    fs::rename(file.string() + "-journal", aside.string() + "-journal", error);
    Log::Warning("It has been moved aside to {}, and the game starts anew.", aside.string());
    return true;
}

bool SqlitePreferenceStore::Commit(const Keys& changed) {
    if (!database) return false;
    try {
        Write(changed);
    } catch (const SqliteError& error) {
        // After some failures SQLite has rolled back already, and this one fails harmlessly.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        isOutOfRoom = error.code == SQLITE_FULL || (error.code == SQLITE_IOERR && LacksRoom(file.parent_path()));
        if (!std::exchange(isFailureLogged, true)) {
            Log::Warning("Progress cannot be saved to {}: {}. The game goes on and keeps trying.", file.string(),
                         error.what());
        }
        return false;
    }
    isOutOfRoom = false;
    if (std::exchange(isFailureLogged, false)) Log::Info("Progress is being saved again.");
    return true;
}

void SqlitePreferenceStore::Write(const Keys& changed) {
    const CommitKiller killer;
    Statement(database.get(), "BEGIN IMMEDIATE").Run();
    killer.Step();
    Statement(database.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Run();
    killer.Step();
    Statement replace(database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement remove(database.get(), "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : changed) {
        const PreferenceValue* value = Find(key);
        Statement& statement = value ? replace : remove;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& stored) { statement.Bind(2, stored); }, *value);
        statement.Run();
        killer.Step();
    }
    Statement(database.get(), "COMMIT").Run();
    killer.Committed();
}

}  // namespace Inkvale
