/*
 * Draws scripted strokes through the test driver and checks what the level makes of them. One test
 * replays the same strokes at 30, 60 and 144 frames a second and expects the same outcome at each
 * rate. The other redraws again and again in one level and compares the object counts taken early
 * with those taken late.
 */
#include "shooting/projectiles/RangeTest.h"

namespace Inkvale {
namespace {

constexpr auto winningStroke = "draw -38 -41 -28 -10 -10 4 10 4 28 -10 38 -38";
constexpr auto strokeIntoCrate = "draw -38 -41 -28 -22 -16 -18 -8 -18";
constexpr auto strokeIntoHostage = "draw -38 -41 -20 -5 5 20 5 40 -15 44 -24 44";

class StrokeOutcome : public RangeTest {
protected:
    std::string State() { return Run("state").At("level").At("state").AsString(); }
};

TEST_F(StrokeOutcome, IsTheSameAtEveryFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        Open("test_outcomes", fmt::format("--fps {}", fps));
        Run(strokeIntoCrate);
        Wait(3);
        EXPECT_EQ(State(), "Playing");
        EXPECT_FALSE(FigureAt(38)->IsHitted());

        Run(winningStroke);
        Run("until state AllTargetsHitted");
        Run("until state EndPlaying");

        // A fresh level, since the winning stroke has already ended the last one.
        Open("test_outcomes", fmt::format("--fps {}", fps));
        Run(strokeIntoHostage);
        Run("until state FriendlyDeath");
        EXPECT_FALSE(FigureAt(38)->IsHitted());
        Run("until screen Result");
    }
}

TEST_F(StrokeOutcome, LeavesNothingBehindAfterTwoHundredRedraws) {
    Open("test_crowd");
    // In turn: through an enemy into a crate, into the ground, and off the screen.
    const std::array strokes{"draw -40 -71 -15 -70 10 -72 22 -76", "draw -40 -71 -25 -55 -15 -60 -14 -80",
                             "draw -40 -71 -20 -50 20 -40 40 -35"};
    const auto countsAfter = [&](int redraws) {
        for (int i = 0; i < redraws; ++i) {
            Run(strokes[i % strokes.size()]);
            Wait(0.6);
        }
        Run(strokes.front());
        // Effects go back to their pools some seconds after they end.
        Wait(12);
        return Run("state").At("counts");
    };
    // The early counts follow 31 strokes, so pools that fill up at first do not look like a leak.
    // 30 and 201 are both multiples of three, so each run makes whole rounds of the strokes and
    // ends on the same extra one.
    const Json early = countsAfter(30);
    EXPECT_EQ(countsAfter(201), early);
    EXPECT_EQ(State(), "Playing");
}

}  // namespace

}  // namespace Inkvale
