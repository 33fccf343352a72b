#include <gmock/gmock.h>

#include "drive/FrameStats.h"

namespace Inkvale {
namespace {

using std::chrono::milliseconds;

/// A frame that took a little over `ms`, as if it had begun that long ago. The steps between durations are wide, so
/// that a busy machine's delay between the two readings of the clock does not reorder them.
void AddFrame(FrameStats& stats, int ms, double at) {
    stats.AddFrame(FrameStats::Clock::now() - milliseconds(ms), at);
}

std::vector<std::string> NotesOf(const Json& frame) {
    std::vector<std::string> notes;
    for (const Json& note : frame.At("notes").AsArray()) notes.push_back(note.AsString());
    return notes;
}

TEST(FrameStatsTest, NotesBelongToTheFrameInProgressAndItsTimingCountsForTheirKind) {
    FrameStats stats;
    AddFrame(stats, 10, 0.1);
    stats.NoteScreenOpening("Settings");
    AddFrame(stats, 300, 0.2);
    stats.NoteLevelLoad("draw_3");
    stats.NoteScreenOpening("Ingame");
    AddFrame(stats, 200, 0.3);
    AddFrame(stats, 500, 0.4);

    const Json answer = stats.Take();
    EXPECT_EQ(answer.At("frames").AsInteger(), 4);
    EXPECT_EQ(answer.At("levelLoads").AsInteger(), 1);
    EXPECT_EQ(answer.At("screenOpenings").AsInteger(), 2);
    // The slowest frame loaded nothing, so only the frames that did count for each maximum.
    EXPECT_NEAR(answer.At("frameMsMax").AsDouble(), 500, 50);
    EXPECT_NEAR(answer.At("levelLoadMsMax").AsDouble(), 200, 50);
    EXPECT_NEAR(answer.At("screenOpeningMsMax").AsDouble(), 300, 50);

    const Json::Array& slowest = answer.At("slowestFrames").AsArray();
    ASSERT_EQ(slowest.size(), 4u);
    EXPECT_EQ(slowest[0].At("at").AsDouble(), 0.4);
    EXPECT_THAT(NotesOf(slowest[0]), testing::IsEmpty());
    EXPECT_THAT(NotesOf(slowest[1]), testing::ElementsAre("screen Settings"));
    EXPECT_THAT(NotesOf(slowest[2]), testing::ElementsAre("level draw_3", "screen Ingame"));
    EXPECT_THAT(NotesOf(slowest[3]), testing::IsEmpty());
}

TEST(FrameStatsTest, KeepsOnlyTheSlowestFramesSlowestFirstAndStartsAnewAfterEachAnswer) {
    FrameStats stats;
    // Rising, falling and rising again, so that both ends of the kept list are tried.
    const std::vector<int> durations{3, 9, 1, 12, 2, 15, 4, 8, 0, 11, 6, 14, 5};
    for (std::size_t index = 0; index < durations.size(); ++index) {
        AddFrame(stats, durations[index] * 10, static_cast<double>(index));
    }
    const Json answer = stats.Take();
    std::vector<double> kept;
    for (const Json& frame : answer.At("slowestFrames").AsArray()) kept.push_back(frame.At("at").AsDouble());
    EXPECT_THAT(kept, testing::ElementsAre(5, 11, 3, 9, 1, 7, 10, 12));

    const Json next = stats.Take();
    EXPECT_EQ(next.At("frames").AsInteger(), 0);
    EXPECT_THAT(next.At("slowestFrames").AsArray(), testing::IsEmpty());
    EXPECT_EQ(next.At("levelLoadMsMax").AsDouble(), 0);
}

}  // namespace
}  // namespace Inkvale
