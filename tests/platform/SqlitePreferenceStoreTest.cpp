/*
 * Puts a preference store through a restart, a second opener, a killed writer, damaged files, a
 * full disk and a folder that cannot be made. Most tests open the store in the same temporary
 * folder and let a scope end it, because a second store on that folder is refused while the first
 * lives. What was saved is judged by opening the folder again, and what was reported by the log
 * lines caught in the base class.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/SqlitePreferenceStore.h"
#include "platform/desktop/TemporaryFolder.h"
#include "support/DiskLimit.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Reads in binary so that copies compare byte for byte. A file that cannot be opened gives an
// empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class SqlitePreferenceStoreTest : public EngineTest {
protected:
    // Taking the log also empties it, so a round of a loop sees only its own messages and cannot
    // pass on those of the round before.
    std::vector<std::string> TakeLog() { return std::exchange(logLines, {}); }

    // Each call builds a new store on the same folder, so the previous one must have ended, or the
    // constructor throws.
    SqlitePreferenceStore Open() {
        return SqlitePreferenceStore(folder.Path(), SqlitePreferenceStore::Survives::Crash);
    }

    TemporaryFolder folder;
    // Built from the folder, which therefore has to stay declared above it.
    std::filesystem::path file = folder.Path() / "prefs.db";
};

TEST_F(SqlitePreferenceStoreTest, ValuesKeepTheirTypeAcrossARestart) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and what follows it; as a plain literal the string would
    // end after "it's ". It serves as key and as value, so both must survive quotes and non-ASCII
    // letters.
    const std::string awkward = "it's \0 \"größe\"); DROP TABLE prefs"s;
    {
        auto store = Open();
        store.SetInt("int", -7);
        store.SetFloat("whole float", 50.0f);
        // SQLite stores a NaN bound as a number as NULL, so this value does not come back by
        // itself.
        store.SetFloat("nan", NAN);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetString(awkward, awkward);
        store.SetInt("deleted", 1);
        // Puts "deleted" into the file first. The deletion then has to reach the file through the
        // store's end alone, as no Flush follows it.
        store.Flush();
        store.DeleteKey("deleted");
    }
    auto store = Open();
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("whole float"), 50.0f);
    // A float read as an int gives the default, even where the number is whole.
    EXPECT_EQ(store.GetInt("whole float", -1), -1);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("digits"), "12");
    // The default differs from the stored value, so an empty string is told apart from a missing
    // key.
    EXPECT_EQ(store.GetString("empty", "absent"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.HasKey("deleted"));
}

TEST_F(SqlitePreferenceStoreTest, ASecondCopyOnTheFolderIsRefusedUntilTheFirstEnds) {
    {
        auto first = Open();
        EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Open());
}

// A forked writer overwrites the same keys round after round and reports each flushed round
// through a pipe, until it is killed. The parent then checks that the file holds one whole round,
// and none older than the last one reported.
TEST_F(SqlitePreferenceStoreTest, AKillWhileWritingLosesNoFlushedValueAndTearsNoFlush) {
    constexpr int Keys = 20;
    // Twenty values of 3000 characters make a round of some 60 kB, which gives the kill time to
    // land inside a write. The number in front tells the rounds apart.
    const auto valueOf = [](int round) { return std::to_string(round) + std::string(3000, 'x'); };

    for (int attempt = 0; attempt < 25; ++attempt) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Opened only after the fork, since an SQLite connection must not be carried into a
            // child process. The parent's store from the attempt before has ended by then.
            auto store = Open();
            // Goes on from the stored round, so numbers keep rising over the attempts and an old
            // value cannot pass for a new one.
            for (int round = store.GetInt("round") + 1;; ++round) {
                for (int key = 0; key < Keys; ++key) store.SetString(std::to_string(key), valueOf(round));
                store.SetInt("round", round);
                // The round is reported only after its flush succeeded. _exit skips the
                // destructors and the test framework's own exit work, which belong to the parent.
                if (!store.Flush() || write(channel[1], &round, sizeof round) < 0) _exit(1);
            }
        }
        // With its own writing end open, the parent would never see the end of the pipe in the
        // loop below.
        close(channel[1]);
        int flushed = 0;
        // Blocks until one round is flushed, so there is something to lose when the kill comes.
        EXPECT_GT(read(channel[0], &flushed, sizeof flushed), 0);
        // Grows from 0 to 3288 microseconds over the 25 attempts, to hit different points of a
        // round.
        std::this_thread::sleep_for(std::chrono::microseconds(137 * attempt));
        kill(writer, SIGKILL);
        // Once the child is reaped its file locks are gone and the folder can be opened again.
        waitpid(writer, nullptr, 0);
        // Drains the reports still in the pipe. The read that meets the end leaves the variable
        // alone, so it keeps the last reported round.
        while (read(channel[0], &flushed, sizeof flushed) > 0) {
        }
        close(channel[0]);

        auto store = Open();
        const int round = store.GetInt("round");
        // The stored round may be ahead of the report, when the kill fell between the flush and
        // the write to the pipe.
        ASSERT_GE(round, flushed);
        for (int key = 0; key < Keys; ++key) ASSERT_EQ(store.GetString(std::to_string(key)), valueOf(round));
    }
}

// The damages are a file that is no database, one cut in half, and one whose beginning is intact
// but whose bytes 4096 to 8191 are overwritten.
TEST_F(SqlitePreferenceStoreTest, EachDamagedFileIsMovedAsideUnchanged) {
    const std::vector<std::function<void(std::string&)>> damages = {
        [](std::string& bytes) { bytes = "not a database, and long enough to be noticed as none"; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '\x5a'); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        {
            auto store = Open();
            // Some 50,000 characters make the file long enough for the overwrite at 4096, which
            // would throw on a shorter string.
            for (int key = 0; key < 100; ++key) store.SetString(std::to_string(key), std::string(500, 'x'));
        }
        std::string bytes = Contents(file);
        damage(bytes);
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(file, std::ios::binary) << bytes;

        {
            auto store = Open();
            EXPECT_TRUE(store.All().empty());
            store.SetInt("fresh", 1);
        }
        // The number rises with each damage, from "prefs.db.damaged-1" to "prefs.db.damaged-3", so
        // the copies do not replace one another.
        EXPECT_EQ(Contents(fmt::format("{}.damaged-{}", file.string(), ++number)), bytes);
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("moved aside")));
        EXPECT_EQ(Open().GetInt("fresh"), 1);
    }
}

TEST_F(SqlitePreferenceStoreTest, WithNoRoomItRunsOnSaysSoAndLosesNothing) {
    // The temporary store ends with the statement and saves the 5 that both rounds below must find
    // again.
    Open().SetInt("coins", 5);
    // With 0 nothing at all can be written; with the other the write fails half way.
    for (const rlim_t room : {0, 40'000}) {
        {
            // Declared before the store and so destroyed after it: the store's last attempt to
            // save also runs without room.
            const DiskLimit limit(room);
            auto store = Open();
            EXPECT_EQ(store.GetInt("coins"), 5);
            store.SetInt("coins", 6);
            // Larger than either limit. The small change to "coins" waits in the same flush and
            // must not be saved without it.
            store.SetString("large", std::string(100'000, 'x'));
            EXPECT_FALSE(store.Flush());
            EXPECT_TRUE(store.IsOutOfRoom());
            EXPECT_EQ(store.GetInt("coins"), 6);
        }
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("cannot be saved")));
        auto store = Open();
        // With the limit gone the file still holds the old state as a whole, which is also what
        // the next round starts from.
        EXPECT_EQ(store.GetInt("coins"), 5);
        EXPECT_FALSE(store.HasKey("large"));
    }
}

TEST_F(SqlitePreferenceStoreTest, ChangesThatFailedAreWrittenOnceThereIsRoom) {
    {
        auto store = Open();
        {
            const DiskLimit limit(0);
            store.SetInt("coins", 6);
            EXPECT_FALSE(store.Flush());
            EXPECT_TRUE(store.IsOutOfRoom());
        }
        // Nothing was set since the failure, so this flush has to write the change that was kept.
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsOutOfRoom());
    }
    EXPECT_EQ(Open().GetInt("coins"), 6);
}

TEST_F(SqlitePreferenceStoreTest, AFolderThatCannotBeMadeLeavesAStoreInMemory) {
    // A plain file stands where the store needs a folder, so "file/saves" cannot be created.
    std::ofstream(folder.Path() / "file") << "x";
    SqlitePreferenceStore store(folder.Path() / "file" / "saves");
    store.SetInt("coins", 1);
    EXPECT_FALSE(store.Flush());
    // Having no place to save is told apart from a full disk, though Flush fails in both cases.
    EXPECT_FALSE(store.IsOutOfRoom());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("will not be saved")));
}

}  // namespace
}  // namespace Inkvale
