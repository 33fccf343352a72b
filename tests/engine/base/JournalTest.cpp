#include "engine/base/Journal.h"
#include "engine/base/Log.h"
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

TEST_F(JournalTest, EachEntryIsTakenWithItsDataAndALogLineWithItsLevel) {
    Journal::Open();
    Journal::Take();
    Log::Warning("the {} is low", "ink");
    Journal::Record(JournalKind::Ad, "interstitial_shown", Json::MakeObject({{"placement", "level_end"}}));
    Log::Info("level {} loaded", 3);

    const std::vector<JournalEntry> entries = Journal::Take();
    ASSERT_EQ(entries.size(), 3u);
    const std::array<std::tuple<JournalKind, std::string_view, std::string_view>, 3> expected{{
        {JournalKind::Log, "the ink is low", R"({"level":"warning"})"},
        {JournalKind::Ad, "interstitial_shown", R"({"placement":"level_end"})"},
        {JournalKind::Log, "level 3 loaded", R"({"level":"info"})"},
    }};
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [kind, name, data] = expected[i];
        EXPECT_EQ(entries[i].kind, kind) << i;
        EXPECT_EQ(entries[i].name, name) << i;
        EXPECT_EQ(entries[i].data.Dump(), data) << i;
    }
    EXPECT_LE(entries[0].time, entries[2].time);
}

}  // namespace
}  // namespace Inkvale
