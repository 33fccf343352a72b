/*
 * Checks the journal, a shared record that is read by taking all its entries at once. The cases
 * cover what is lost when nobody reads it, how log lines and balance changes become entries, and
 * which claim a change is put under. Each case opens the journal and discards one Take first,
 * because entries left from earlier work would upset the exact counts and positions checked
 * afterwards.
 */
#include "engine/base/Journal.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using JournalTest = EngineTest;

TEST_F(JournalTest, AnUnreadJournalKeepsItsNewestEntriesInOrder) {
    Journal::Open();
    Journal::Take();
    // Ten more than 65536, the number of entries that the next case shows to fit without loss, so
    // the journal overflows once.
    constexpr int Recorded = 65536 + 10;
    for (int i = 0; i < Recorded; ++i) Journal::Record(JournalKind::Sound, std::to_string(i));

    const std::vector<JournalEntry> entries = Journal::Take();
    // An overflow drops the oldest 16384 entries in one go, not one for each new entry: 65546 -
    // 16384 = 49162 remain, and the first of them is the one named 16384.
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
        // Exactly 65536 entries still fit. Taking them empties the journal, so each round has the
        // full room again.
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
    // Log lines share one sequence with the other kinds, in the order of the calls, and carry
    // their level as data.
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

TEST_F(JournalTest, AChangeIsAGrantOrASpendingUnderTheInnermostClaim) {
    Journal::Open();
    Journal::Take();
    Journal::RecordChange("Simple", 5, 5);
    {
        const Journal::Claim outer("season:1");
        {
            const Journal::Claim inner("season:1:cell:3");
            Journal::RecordChange("Premium", 2, 7);
        }
        {
            // A claim left unnamed, as a screen opened by hand has none, does not hide the one around it.
            const Journal::Claim unnamed("");
            EXPECT_EQ(Journal::Claim::Current(), "season:1");
        }
        Journal::RecordChange("Simple", -1.5f, 3.5f);
        // A change of zero is neither a grant nor a spending and leaves no entry, so the four
        // changes give three entries.
        Journal::RecordChange("Simple", 0, 3.5f);
    }
    EXPECT_EQ(Journal::Claim::Current(), "");

    const std::vector<JournalEntry> entries = Journal::Take();
    ASSERT_EQ(entries.size(), 3u);
    const std::array<std::tuple<JournalKind, std::string_view, std::string_view>, 3> expected{{
        {JournalKind::Grant, "Simple", R"({"amount":5.0,"balance":5.0,"claim":""})"},
        {JournalKind::Grant, "Premium", R"({"amount":2.0,"balance":7.0,"claim":"season:1:cell:3"})"},
        {JournalKind::Spend, "Simple", R"({"amount":-1.5,"balance":3.5,"claim":"season:1"})"},
    }};
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [kind, name, data] = expected[i];
        EXPECT_EQ(entries[i].kind, kind) << i;
        EXPECT_EQ(entries[i].name, name) << i;
        EXPECT_EQ(entries[i].data.Dump(), data) << i;
    }
}

TEST_F(JournalTest, AnUnreadJournalDropsNoGrantNorSpending) {
    Journal::Open();
    Journal::Take();
    for (int i = 0; i < 65536 + 10; ++i) {
        // Runs at 0, 1000 and so on up to 65000, which makes 66 changes: 33 grants at the even
        // thousands and 33 spendings at the odd ones.
        if (i % 1000 == 0) Journal::RecordChange("Simple", i % 2000 == 0 ? 1.0f : -1.0f, 0);
        Journal::Record(JournalKind::Log, "line");
    }

    const std::vector<JournalEntry> entries = Journal::Take();
    const auto isChange = [](const JournalEntry& entry) {
        return entry.kind == JournalKind::Grant || entry.kind == JournalKind::Spend;
    };
    EXPECT_EQ(std::ranges::count_if(entries, isChange), 66);
    // The very first entry recorded was a grant. An overflow that cut the oldest entries whatever
    // their kind would leave a log line in front.
    EXPECT_EQ(entries.front().kind, JournalKind::Grant);
    EXPECT_EQ(
        std::ranges::count_if(entries, [](const JournalEntry& entry) { return entry.kind == JournalKind::Spend; }), 33);
}

}  // namespace
}  // namespace Inkvale
