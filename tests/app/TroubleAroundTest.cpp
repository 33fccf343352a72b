/*
 * Boots the game with a full disk, with a save folder that is locked or cannot be made, and
 * without a network, and checks what the player sees, what is logged and which progress outlives a
 * restart. Each test drives the game with text commands through Run, and ProgressIn reduces the
 * state that comes back to levels and coins. Log lines gather in said over all the boots of one
 * test. A scoped object or a boot option makes the trouble, and a later Boot shows what reached
 * the save.
 */
#include <fstream>

#include "app/GameTest.h"
#include "engine/base/Log.h"
#include "platform/desktop/FolderLock.h"
#include "support/DiskLimit.h"

namespace Inkvale {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The trouble that comes from around the game: a full disk, no network, no sound device.
class TroubleAroundTest : public GameTest {
protected:
    // Declared before the listener, which writes to it: members are destroyed in reverse order, so
    // the list outlives the callback.
    std::vector<std::string> said;
    LogListener listener{[this](LogLevel level, std::string_view text) {
        // The text is copied into a string of its own, because a view need not outlive the call.
        if (level >= LogLevel::Info) said.emplace_back(text);
    }};
};

struct Progress {
    int levels;
    int coins;
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* stream) {
    *stream << progress.levels << " levels and " << progress.coins << " coins";
}

Progress ProgressIn(const Json& state) {
    // Coins are cut to a whole number, so two states that differ by a fraction of a coin can
    // compare equal.
    return {static_cast<int>(state.At("finishedLevels").AsInteger()),
            static_cast<int>(state.At("currencies").At("Simple").AsDouble())};
}

constexpr std::string_view DiskFull = "The disk is full: your progress is not being saved.";

TEST_F(TroubleAroundTest, WithTheDiskFullItPlaysOnSaysSoOnceAndSavesWhenThereIsRoomAgain) {
    Boot();
    const Json saving = Run("advance 1\nwait 1\nstate");
    EXPECT_THAT(saving.At("texts").AsArray(), Not(Contains(Json(DiskFull))));
    const Progress before = ProgressIn(saving);
    // Declared outside the block, since it is compared after the limit has ended.
    Progress won{};
    {
        // The limit holds until the end of the block, and its end is what makes room again.
        const DiskLimit full(0);
        const Json failing = Run("advance 2\nstate");
        won = ProgressIn(failing);
        EXPECT_EQ(won.levels, before.levels + 2);
        EXPECT_THAT(failing.At("texts").AsArray(), Contains(Json(DiskFull)));
        // The notice takes no touches: the player plays on under it.
        EXPECT_EQ(ProgressIn(Run("advance 1\nstate")).levels, won.levels + 1);
        // Read again after the third level won on the full disk, so it holds before.levels + 3:
        // the last progress, which the restart must bring back.
        won = ProgressIn(Run("state"));
        EXPECT_THAT(said, Contains(HasSubstr("Progress cannot be saved")));
        // Levels were won in two separate runs under the limit, yet the warning may stand in the
        // log only once.
        EXPECT_EQ(std::ranges::count_if(
                      said, [](const std::string& line) { return line.find("cannot be saved") != std::string::npos; }),
                  1);
        EXPECT_THAT(said, Contains(HasSubstr("The game goes on and keeps trying")));
    }
    // No level is won here, so the notice has to go and the saving to resume without new progress.
    EXPECT_THAT(Run("wait 1\nstate").At("texts").AsArray(), Not(Contains(Json(DiskFull))));
    EXPECT_THAT(said, Contains(HasSubstr("Progress is being saved again")));

    Boot();
    // Advancing by 0 wins nothing, so the state shows what the save held.
    EXPECT_EQ(ProgressIn(Run("advance 0\nstate")), won);
}

TEST_F(TroubleAroundTest, WithTheDiskFullFromTheStartTheProgressOfBeforeIsThereAfter) {
    Boot();
    const Progress before = ProgressIn(Run("advance 2\nstate"));
    {
        const DiskLimit full(0);
        Boot();
        EXPECT_EQ(ProgressIn(Run("advance 0\nstate")), before);
        const Json playing = Run("advance 1\nstate");
        EXPECT_EQ(ProgressIn(playing).levels, before.levels + 1);
        EXPECT_THAT(playing.At("texts").AsArray(), Contains(Json(DiskFull)));
        // Quitting inside the block puts the last chance to save under the limit too. After it,
        // the extra level could still be written and the last check would fail.
        Quit();
    }
    EXPECT_THAT(said, Contains(HasSubstr("Progress cannot be saved")));
    Boot();
    // The level won on the full disk is gone, but the older save is whole: before, not one level
    // more.
    EXPECT_EQ(ProgressIn(Run("advance 0\nstate")), before);
}

TEST_F(TroubleAroundTest, ASecondCopyOnTheSaveSaysOnlyThatTheGameIsOpenAndLeavesTheSaveAlone) {
    Boot();
    const Progress before = ProgressIn(Run("advance 1\nstate"));
    Quit();
    {
        // Plays the part of the first copy by holding the folder's lock, and lets go at the end of
        // the block so that the last Boot can open the save.
        const FolderLock firstCopy(saves.Path());
        Boot("--consent manual");
        const Json shown = Run("wait 1\nstate");
        // The whole list is compared, so a consent popup, which manual consent would leave
        // standing, may not show beside the message.
        EXPECT_EQ(shown.At("texts"), Json::Parse(R"(["ALREADY OPEN",
            "Inkvale is already open in another window. Close that one, then start again.", "OK"])"));
        EXPECT_EQ(shown.At("buttons"), Json::Parse(R"(["OkButton"])"));
        EXPECT_THAT(said, Contains(HasSubstr("already running")));
        Run("press OkButton");
        EXPECT_THAT(ErrorOf("wait 1"), HasSubstr("the game has quit"));
        Quit();
    }
    Boot();
    EXPECT_EQ(ProgressIn(Run("advance 0\nstate")), before);
}

TEST_F(TroubleAroundTest, WithASaveFolderThatCannotBeWrittenItPlaysOnAndSaysSo) {
    // A folder whose place is taken by a file cannot be made, even by a user whom no permission stops.
    const std::filesystem::path blocker = saves.Path() / "blocker";
    std::ofstream(blocker) << "not a folder";
    Boot(fmt::format("--save {}", (blocker / "saves").string()));
    const Json playing = Run("advance 1\nwait 1\nstate");
    // Counted from zero, as there is no earlier save at this path.
    EXPECT_EQ(ProgressIn(playing).levels, 1);
    EXPECT_THAT(playing.At("texts").AsArray(),
                Contains(Json("Your progress cannot be saved: the save folder cannot be written.")));
    EXPECT_THAT(playing.At("texts").AsArray(), Not(Contains(Json(DiskFull))));
    EXPECT_EQ(ProgressIn(Run("advance 1\nstate")).levels, 2);
}

// The driver never opens a sound device, so each of its runs is also one without sound.
TEST_F(TroubleAroundTest, OfflineAndWithoutSoundAPlayerGetsAsFarAndEarnsAsMuchAsOnline) {
    Boot();
    const Progress online = ProgressIn(Run("advance 4\nstate"));

    // A new player, so that both runs count their four levels from nothing and can be compared.
    BootNewPlayer("--offline");
    const Progress offline = ProgressIn(Run("advance 4\nstate"));
    EXPECT_EQ(offline, online);
    // The log of the online run is in this list as well.
    EXPECT_THAT(said, Not(Contains(HasSubstr("cannot"))));

    Boot("--offline");
    EXPECT_EQ(ProgressIn(Run("advance 0\nstate")), offline);
}

}  // namespace
}  // namespace Inkvale
