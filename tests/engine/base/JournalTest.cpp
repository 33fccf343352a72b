#include "engine/base/Journal.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using JournalTest = EngineTest;

TEST_F(JournalTest, AnUnreadJournalKeepsItsNewestEntriesInOrder) {
    Journal::Open();
    Journal::Take();
    constexpr int Recorded = 65536 + 10;
    for (int i = 0; i < Recorded; ++i) Journal::Record(JournalKind::Sound, std::to_string(i));

    const std::vector<JournalEntry> entries = Journal::Take();
    ASSERT_EQ(entries.size(), Recorded - 16384);
    EXPECT_EQ(entries.front().name, "16384");
    EXPECT_EQ(entries.back().name, std::to_string(Recorded - 1));
    EXPECT_TRUE(std::ranges::is_sorted(entries, {}, [](const JournalEntry& entry) { return std::stoi(entry.name); }));
    EXPECT_TRUE(Journal::Take().empty());
}

TEST_F(JournalTest, AJournalReadInTimeLosesNothing) {
    Journal::Open();
    Journal::Take();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 65536; ++i) Journal::Record(JournalKind::Log, "line");
        EXPECT_EQ(Journal::Take().size(), 65536);
    }
}

}  // namespace
}  // namespace Inkvale
