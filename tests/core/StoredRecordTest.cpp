/*
 * Checks a record kept under one preference key and when it reaches the disk. The fixture puts a
 * recording store in place of the platform's preferences, so every commit made during a test can
 * be counted and its values compared. Record calls and direct preference calls then go to the same
 * store.
 */
#include "core/persistence/StoredRecord.h"
#include "engine/base/Fields.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/RecordingStore.h"

namespace Inkvale {
namespace {

using Prefs = CustomPreferenceStore;

struct Step {
    void Fields(FieldVisitor& visit) {
        visit("index", index);
        visit("coins", coins);
    }
    bool operator==(const Step&) const = default;

    int index = 0;
    int coins = 0;
};

class StoredRecordTest : public EngineTest {
protected:
    // The old store must be saved before the body replaces it. The member order ensures this, as
    // inMemory is declared first.
    StoredRecordTest() : inMemory(Platform::Services().preferences) { Platform::Services().preferences = store; }
    ~StoredRecordTest() override { Platform::Services().preferences = inMemory; }

    const std::shared_ptr<PreferenceStore> inMemory;
    const std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    const StoredRecord<Step> record{"test_step"};
};

TEST_F(StoredRecordTest, KeepsTakesAndForgetsWithoutEverCommitting) {
    EXPECT_FALSE(record.IsKept());
    EXPECT_EQ(record.Take(), std::nullopt);
    record.Keep({.index = 3, .coins = 20});
    EXPECT_TRUE(record.IsKept());
    EXPECT_EQ(record.Peek(), (Step{.index = 3, .coins = 20}));
    // Keeping over a kept record replaces it whole: the coins are 0 again, not 20.
    record.Keep({.index = 4});
    EXPECT_EQ(record.Take(), Step{.index = 4});
    EXPECT_FALSE(record.IsKept());
    record.Keep({.index = 5});
    record.Forget();
    EXPECT_FALSE(record.IsKept());
    EXPECT_TRUE(store->commits.empty());
}

TEST_F(StoredRecordTest, ADecisionReachesTheDiskInItsOneNamedCommit) {
    // A balance, a record and a deleted key change in one frame; none of them commits before the decision's commit.
    Prefs::SetInt("test_old", 1);
    // Puts the old key into a first commit, so that its later deletion is a change the second
    // commit has to carry.
    Prefs::Commit();
    Prefs::SetInt("test_coins", 70);
    record.Keep({.index = 1, .coins = 70});
    Prefs::DeleteKey("test_old");
    // Wipes the balance and the record too, so both are written again below. The count must still
    // be 1 after all this.
    Prefs::DeleteAll();
    Prefs::SetInt("test_coins", 70);
    record.Keep({.index = 1, .coins = 70});
    ASSERT_EQ(store->commits.size(), 1u);
    Prefs::Commit();
    ASSERT_EQ(store->commits.size(), 2u);
    EXPECT_EQ(store->commits.back(),
              (PreferenceStore::Values{{"test_coins", 70}, {"test_step", R"({"index":1,"coins":70})"}}));
}

TEST_F(StoredRecordTest, AnUnreadableRecordIsSetAsideAndReadsAsNone) {
    Prefs::SetString("test_step", "{\"index\":");
    // The read itself moves the broken text to a second key, still without a commit.
    EXPECT_EQ(record.Peek(), std::nullopt);
    EXPECT_FALSE(record.IsKept());
    EXPECT_EQ(Prefs::GetString("test_step_unreadable"), "{\"index\":");
    EXPECT_TRUE(store->commits.empty());
}

}  // namespace
}  // namespace Inkvale
