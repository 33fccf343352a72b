/*
 * Boots the game in-process, feeds it text commands and checks both the driver's JSON answers and
 * what the game itself saw: touches, notices, stored preferences, clocks and frames. Many tests
 * use a tiny scene whose watcher keeps touches in memory but writes its life-cycle notices to the
 * preference store, so that these outlive a restart. Other tests boot the real content, run a
 * driver of their own or only parse options. A failing command throws out of `Run`, so expected
 * failures go through `ErrorOf`, which returns the message.
 */
#include <sstream>

#include "app/GameTest.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/skins/ShooterSkinType.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "engine/base/Time.h"
#include "engine/base/TypeRegistry.h"
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/physics/IPressListener.h"
#include "engine/render/Pixels.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/controls/Button.h"
#include "platform/SystemNotices.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The red background is what the screenshot test looks for, and the orthographic size of 96 sets
// the scale of the stroke test: 192 units fill the height of the screen.
constexpr std::string_view WatchedScene = R"({"children": [
    {"name": "Camera", "position": [0, 0, -100],
     "Camera": {"isMain": true, "orthographicSize": 96, "clearsColor": true, "backgroundColor": "#ff0000"}},
    {"name": "Watcher", "DriverWatcher": {}}]})";

/// Keeps the touches that it sees, and stores the notices that it hears.
class DriverWatcher final : public Behaviour {
public:
    // Grows by one entry per touch per frame and is never cleared here; a test that wants a single
    // command's touches must take them out itself.
    std::vector<Touch> touches;
    // Works once: the next frame clears it as it throws, so neither later frames nor the quit at
    // the end of the test throw again.
    bool shouldThrow = false;

private:
    // Appends to one stored string instead of a member, because the last notices come while the
    // watcher is being destroyed and can only be read after the next boot.
    static void Note(std::string_view what) {
        Platform::Preferences().SetString("heard", Platform::Preferences().GetString("heard").append(what));
    }

    void Awake() override {
        Platform::Notices().OnVisibilityChanged.Add(this,
                                                    [](bool isVisible) { Note(isVisible ? "shown " : "hidden "); });
    }
    void Update() override {
        // Copied before the throw, so the failing frame's touches are kept too.
        std::ranges::copy(Input::Touches(), std::back_inserter(touches));
        if (std::exchange(shouldThrow, false)) throw std::runtime_error("broken bow");
    }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause " : "resume "); }
    void OnApplicationQuit() override { Note("quit "); }
    void OnDestroy() override { Note("destroy"); }
};

// Pressed through the collider beside it in the scene, not through the UI, which gives the driver
// a second kind of target.
struct DriverBell final : Component, IPressListener {
    void OnRelease() override { ++rings; }
    int rings = 0;
};

class DriverTest : public GameTest {
protected:
    // The type has to be registered before the scene that names it is built. The returned watcher
    // belongs to that scene, so after another boot the old reference must not be used.
    DriverWatcher& BootWatched(std::string_view options = {}) {
        TypeRegistry::Add<DriverWatcher>("DriverWatcher");
        BootScene(WatchedScene, options);
        return *Scene::Get().Find<DriverWatcher>();
    }
};

TEST_F(DriverTest, QuittingRaisesItsNoticesInOrderWithTheStoreStillOpen) {
    BootWatched();
    Run("background\nbackground\nforeground\nforeground");
    // Booting again quits the first game but keeps its save folder, so the second one can read
    // what the first wrote on its way out.
    BootWatched();
    // The repeated background and foreground commands add nothing. The second "pause hidden" comes
    // from quitting out of the foreground, ahead of "quit" and "destroy".
    EXPECT_EQ(Run("pref heard").At("value"), "pause hidden resume shown pause hidden quit destroy");
}

TEST_F(DriverTest, AChangeReachesTheDiskWithinASecondAndOnBackground) {
    BootWatched();
    // One round lets a second pass, the other goes to the background without waiting. Each stores
    // its own text, so the second cannot pass on what the first left on disk.
    for (const char* command : {"wait 1", "background"}) {
        Platform::Preferences().SetString("last", command);
        Run(command);
        const TemporaryFolder copy;
        // A second store opens a copy, so the value must already be in the database file and not
        // just in the running game's memory.
        std::filesystem::copy(saves.Path() / "prefs.db", copy.Path());
        EXPECT_EQ(SqlitePreferenceStore(copy.Path()).GetString("last"), command);
    }
}

TEST_F(DriverTest, TheWallClockFollowsWaitsAndJumpsButNoFrameRunsInTheBackground) {
    BootWatched("--clock 2030-02-03T04:05:00Z --fps 144");
    Run("wait 10\nbackground\nwait 20\nclock -3600");
    // 04:05:00 plus 10 seconds in front and 20 in the background is 04:05:30; the jump of -3600
    // seconds makes it 03:05:30. Game time below counts only the first 10.
    EXPECT_EQ(WallClock::Now(), DateTime(2030, 2, 3, 3, 5, 30));
    EXPECT_NEAR(Time::Now(), 10, 1e-6);
    // Start-up counts as a frame of its own.
    EXPECT_EQ(Run("stats").At("frames"), 1 + 1440);
    EXPECT_THAT(ErrorOf("tap 1 1"), HasSubstr("background"));
}

TEST_F(DriverTest, StatsNameTheLevelLoadsAndScreenOpeningsOfTheirFrames) {
    // Gathers the notes of all the listed frames into one list, as the frame that carries a given
    // note is not known beforehand.
    const auto notesOf = [](const Json& stats) {
        std::vector<std::string> notes;
        for (const Json& frame : stats.At("slowestFrames").AsArray()) {
            for (const Json& note : frame.At("notes").AsArray()) notes.push_back(note.AsString());
        }
        return notes;
    };
    Boot();
    const Json started = Run("until state Playing\nstats");
    EXPECT_EQ(started.At("levelLoads"), 1);
    EXPECT_GE(started.At("screenOpenings").AsInteger(), 1);
    // Which of the start's hundred and more frames are the eight slowest depends on the machine's load, so the names
    // are checked below, where the load or the opening is the one heavy frame of a few.
    EXPECT_GT(started.At("screenOpeningMsMax").AsDouble(), 0);

    // The command loads between frames; its work still counts as one.
    const Json loaded = Run("level Draw test_screens_hostage\nstats");
    // One and not two: each `stats` covers only what happened since the one before, so the load at
    // the start is no longer counted.
    EXPECT_EQ(loaded.At("levelLoads"), 1);
    EXPECT_GT(loaded.At("levelLoadMsMax").AsDouble(), 0);
    EXPECT_THAT(notesOf(loaded), Contains("level test_screens_hostage"));

    const Json paused = Run("press PauseButton\nuntil screen Result\nstats");
    EXPECT_EQ(paused.At("levelLoads"), 0);
    EXPECT_EQ(paused.At("screenOpenings"), 1);
    // Holds exactly one note, so the level loaded earlier must not turn up again in these frames.
    EXPECT_THAT(notesOf(paused), ElementsAre("screen Result"));
}

TEST_F(DriverTest, StrokesPassExactlyThroughTheirPoints) {
    DriverWatcher& watcher = BootWatched();
    // Five pixels to the unit: the same stroke in a screenshot's pixels and in the world.
    for (const char* command : {"drag 270 480 370 480 370 280", "draw 0 0 20 0 20 40"}) {
        Run(command);
        // Emptied for the next round, or the second stroke's first touch would still be that of
        // the first.
        const std::vector<Touch> touches = std::exchange(watcher.touches, {});
        const auto isAt = [](Vector2 point) {
            return [point](const Touch& touch) { return glm::distance(touch.position, point) < 0.01f; };
        };
        // The stroke must be spread over many frames; its corner is then checked on its own, since
        // a step from one side to the other could cut it off.
        ASSERT_GT(touches.size(), 10u);
        EXPECT_TRUE(touches.front().phase == TouchPhase::Began && isAt({270, 480})(touches.front()));
        EXPECT_TRUE(std::ranges::any_of(touches, isAt({370, 480})));
        // Command pixels count down from the top and touches up from the bottom: on a screen 960
        // high, 280 becomes 680. In the world, 20 and 40 units from the centre are 100 and 200
        // pixels, which ends at the same 370, 680.
        EXPECT_TRUE(touches.back().phase == TouchPhase::Ended && isAt({370, 680})(touches.back()));
    }
}

TEST_F(DriverTest, AFingerStaysDownBetweenCommandsUntilTheBackgroundCancelsIt) {
    DriverWatcher& watcher = BootWatched();
    Run("touch down 5 5\nwait 0.1");
    EXPECT_EQ(watcher.touches.back().phase, TouchPhase::Stationary);
    // Lifting the cancelled finger is accepted without an error, yet the game sees no further
    // touch: the cancelling stays the last one.
    Run("background\nforeground\ntouch up 5 5");
    EXPECT_EQ(watcher.touches.back().phase, TouchPhase::Canceled);
}

TEST_F(DriverTest, OnlyWhatAFingerReachesCanBePressedAndOnlyWhatShowsIsRead) {
    TypeRegistry::Add<DriverBell>("DriverBell");
    BootScene(R"({"children": [
        {"name": "Camera", "position": [0, 0, -100], "Camera": {"isMain": true, "orthographicSize": 96}, "EventSystem": {}},
        {"name": "Bell", "position": [0, 80], "CircleCollider2D": {"radius": 5}, "DriverBell": {}},
        {"name": "CoveredBell", "CircleCollider2D": {"radius": 5}, "DriverBell": {}},
        {"name": "Canvas", "layer": "UI", "rect": {}, "Canvas": {}, "GraphicRaycaster": {}, "children": [
            {"name": "Left", "rect": {}, "position": [-400, 0], "children": [
                {"name": "Close", "rect": {"size": 100}, "Image": {"raycastTarget": true}, "Button": {}}]},
            {"name": "Right", "rect": {}, "position": [400, 0], "children": [
                {"name": "Close", "rect": {"size": 100}, "Image": {"raycastTarget": true}, "Button": {}}]},
            {"name": "Covered", "rect": {"size": 100}, "Image": {"raycastTarget": true}, "Button": {}},
            {"name": "Cover", "rect": {"size": 200}, "Image": {"raycastTarget": true}},
            {"name": "Shown", "rect": {"size": 200}, "UiText": {"text": "<color=#ff0000>12</color>"}},
            {"name": "Faded", "rect": {"size": 200}, "CanvasGroup": {"alpha": 0}, "UiText": {"text": "34"}},
            {"name": "Away", "rect": {"size": 200}, "position": [2000, 0], "UiText": {"text": "56"}}]}]})");
    const Json state = Run("state");
    // Both Close buttons carry their parent's name to tell them apart. Covered and CoveredBell lie
    // at the centre beneath Cover, so a finger would not reach them.
    EXPECT_EQ(state.At("buttons").Dump(), R"(["Left/Close","Right/Close","Bell"])");
    // The colour tags are gone from 12; 34 is hidden by its group's alpha of 0, and 56 lies 2000
    // to the side, off the screen.
    EXPECT_EQ(state.At("texts").Dump(), R"(["12"])");

    std::vector<std::string> clicked;
    for (Button* button : Scene::Get().FindAll<Button>()) {
        button->OnClick.Add(button, [&clicked, button] { clicked.push_back(button->sceneObject->Path()); });
    }
    Run("press Right/Close\npress Bell");
    EXPECT_THAT(clicked, testing::ElementsAre("Canvas/Right/Close"));
    EXPECT_EQ(Scene::Get().Find<DriverBell>()->rings, 1);
    EXPECT_THAT(ErrorOf("press Covered"), HasSubstr("cannot be pressed"));
    // Part of a name is not enough, although "ose" occurs in both Close buttons.
    EXPECT_THAT(ErrorOf("press ose"), HasSubstr("cannot be pressed"));
    // Must pass without an error, unlike the same command in the watcher's scene, where nothing
    // takes input. The handlers refer to `clicked`, so it runs while that list still exists.
    Run("monkey 4000");
}

TEST_F(DriverTest, ExpectLooksIntoThePreviousAnswer) {
    BootWatched();
    // Takes away what the start journalled, so that the sound recorded next is event 0 of the
    // following answer.
    Run("events");
    Journal::Record(JournalKind::Sound, "hit #1", Json::Parse(R"({"a/b": [1, 2.5]})"));
    Run("events");
    // In a path, ~1 stands for a slash within a key. An object matches an array that has an
    // element with those members, and 1 matches the array [1, 2.5]. Empty patterns, a missing
    // element compared with null, a shorter array and a string in place of a boolean all fail.
    const std::pair<const char*, bool> cases[] = {
        {R"(/events/0/name "hit #1" # a comment)", true},
        {"/events/0/kind sound", true},
        {"/events/0/data/a~1b/1 2.5", true},
        {R"(/events {"kind": "sound", "data": {"a/b": 1}})", true},
        {R"(/events {"kind": "sound", "name": "miss"})", false},
        {"/events {}", false},
        {"/events []", false},
        {"/events/1 null", false},
        {"/events/0/data/a~1b [1]", false},
        {R"(/ok "true")", false},
    };
    // Every round looks at the same `events` answer: an `expect`, whether it holds or not, does
    // not take its place.
    for (const auto& [arguments, holds] : cases) {
        EXPECT_EQ(ErrorOf(fmt::format("expect {}", arguments)).empty(), holds) << arguments;
    }
}

TEST_F(DriverTest, BadCommandsSayWhatIsWrong) {
    BootWatched();
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no command"},          {"wait", "missing"},          {"wait soon", "not a number"},
        {"wait nan", "not a number"},    {"wait 0 0", "more than"},    {"drag 1 2 3", "missing"},
        {"tap 600 5", "off the screen"}, {"touch up 1 1", "not down"}, {"press Nothing", "cannot be pressed"},
    };
    // Only a telling part of each message is compared, so its wording may change around that.
    for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
}

TEST_F(DriverTest, AnExceptionOutOfACallbackFailsTheCommand) {
    // Set after the boot, so that the exception falls into a frame of the command and not into the
    // start.
    BootWatched().shouldThrow = true;
    EXPECT_THAT(ErrorOf("wait 1"), HasSubstr("broken bow"));
}

TEST_F(DriverTest, AScriptStopsAtItsFirstFailure) {
    std::istringstream script("# a comment\nwait 0\n\nexpect /ok false\nwait 0\n");
    std::ostringstream answers;
    EXPECT_FALSE(Driver(DriveOptions()).RunScript(script, answers));
    EXPECT_EQ(answers.str(), R"({"ok":true}
{"ok":false,"error":"/ok is true, not false","line":4}
)");
}

TEST_F(DriverTest, TheMonkeyFollowsTheSeedAndNoticesALockedGame) {
    // Boots afresh for each run, so that the seed is the only difference. The last position stands
    // for the whole run.
    const auto lastTouch = [&](std::string_view options) {
        DriverWatcher& watcher = BootWatched(options);
        Run("monkey 600");
        return watcher.touches.back().position;
    };
    EXPECT_EQ(lastTouch("--seed 5"), lastTouch("--seed 5"));
    EXPECT_NE(lastTouch("--seed 5"), lastTouch("--seed 6"));
    // Nothing in this scene reacts to touches. 600 passes above without complaint, but 4000 is
    // long enough for the monkey to report it.
    EXPECT_THAT(ErrorOf("monkey 4000"), HasSubstr("no input"));
}

TEST_F(DriverTest, AShotHasTheScreensSize) {
    BootWatched("--size 90x160");
    // The folder does not exist yet and has a space in its name; the command has to cope with
    // both.
    const std::filesystem::path file = saves.Path() / "new folder" / "shot.png";
    Run("shot " + file.string());
    const Pixels picture = Pixels::LoadPng(file);
    EXPECT_EQ(Vector2Int(picture.width, picture.height), Vector2Int(90, 160));
    // The last column and row, so a picture that the background fills only in part would show.
    EXPECT_EQ(picture.At(89, 159), Pixels::Pixel(255, 0, 0, 255));
}

TEST_F(DriverTest, TheStateReadsWhatEachShooterWearsFromItsBodyInItsOwnColour) {
    BootNewPlayer("--pref main_drw_tutorial=1");
    const auto worn = [this] {
        std::vector<std::string> outfits;
        const Json state = Run("state");
        for (const Json& shooter : state.At("level").At("shooters").AsArray())
            outfits.push_back(shooter.At("outfit").AsString() + " " + shooter.At("weapon").AsString());
        return outfits;
    };
    // The closing `events` empties the journal, so the log entries looked at below can only come
    // from reading the state.
    Run("until state Playing\nlevel Draw test_stroke_colors\nevents");
    EXPECT_THAT(worn(), testing::ElementsAre("Archer BowDefault", "Archer BowDefault"));
    std::vector<std::string> logged;
    for (const Json& event : Run("events").At("events").AsArray())
        if (event.At("kind").AsString() == "log") logged.push_back(event.At("name").AsString());
    EXPECT_THAT(logged, testing::IsEmpty()) << "reading what is worn asks the settings only for real skins";

    GameServices::Instance()->PlayerStatisticService()->PlayerData()->SetCurrentSkin(ShooterSkinType::Ninja);
    // Gives the shooters a few frames to put on the newly chosen skin.
    Run("wait 0.1");
    EXPECT_THAT(worn(), testing::ElementsAre("Ninja BowDefault", "Ninja BowDefault"));

    // A body that has not followed the choice is reported as it is.
    Scene::Get().Find<Shooter>()->GetSkeletonAnimation()->GetSkeleton()->SetSkin("bounds");
    EXPECT_THAT(worn(), testing::Contains("None None"));
}

TEST(DriveOptionsTest, ValuesAreTypedAndNested) {
    const std::vector<std::string> arguments{"--pref",  "a=1",         "--pref",      "b=1.0", "--pref",
                                             "c=\"1\"", "--pref",      "d={\"x\":1}", "--ab",  "rate.isOn=true",
                                             "--ab",    "rate.level=3"};
    const DriveOptions options = DriveOptions::Parse(arguments);
    // The written form decides the type: 1 is an integer, 1.0 a fraction, a quoted "1" a string
    // without its quotes, and an object stays JSON text. The two dotted names below merge into one
    // `rate` object.
    const decltype(options.preferences) expected{{"a", std::int64_t{1}}, {"b", 1.0}, {"c", "1"}, {"d", R"({"x":1})"}};
    EXPECT_EQ(options.preferences, expected);
    EXPECT_EQ(options.abOverrides.Dump(), R"({"rate":{"isOn":true,"level":3}})");
}

TEST_F(DriverTest, APreferenceIsStoredAsTheGameReadsItsKey) {
    // Balances are read as numbers with a fraction, the kit's coins as an integer.
    BootNewPlayer(
        "--pref main_drw_tutorial=1 --pref skulls_count=500 --pref currency_count_Premium=12.5 "
        "--pref minutes_in_game=3 --pref soft_currency=650");
    const Json state = Run("state");
    // Given as 500, which for an ordinary key would be stored as an integer; a balance has to
    // arrive as a number with a fraction.
    EXPECT_EQ(state.At("currencies").At("Simple").AsDouble(), 500.0);
    EXPECT_EQ(state.At("currencies").At("Premium").AsDouble(), 12.5);
    EXPECT_NEAR(Platform::Preferences().GetFloat("minutes_in_game", -1), 3.0f, 0.5f);
    EXPECT_EQ(Platform::Preferences().GetInt("soft_currency", -1), 650);
}

TEST(DriveOptionsTest, ABalanceOfTheWrongTypeIsStoredAsGiven) {
    const std::vector<std::string> arguments{"--pref", "skulls_count=lots", "--pref", "currency_count_Skulls=\"3\""};
    // Neither value is a number, so both stay strings and nothing is thrown.
    const decltype(DriveOptions::preferences) expected{{"skulls_count", "lots"}, {"currency_count_Skulls", "3"}};
    EXPECT_EQ(DriveOptions::Parse(arguments).preferences, expected);
}

TEST(DriveOptionsTest, BadOptionsAreRefused) {
    // In order: an unknown option, a missing value, a negative seed, a size without a height, a
    // zero frame rate, an unknown word, an unreadable time, an empty key and one bare word too
    // many.
    const std::vector<std::string> cases[] = {{"--fast"},          {"--seed"},       {"--seed", "-1"},
                                              {"--size", "540"},   {"--fps", "0"},   {"--ads", "maybe"},
                                              {"--clock", "noon"}, {"--pref", "=1"}, {"one", "two"}};
    for (const auto& arguments : cases)
        EXPECT_THROW(DriveOptions::Parse(arguments), std::invalid_argument) << arguments[0];
}

}  // namespace
}  // namespace Inkvale
