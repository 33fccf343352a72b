/*
 * Checks sign-in, saved progress, achievements and leaderboards of the play games services against
 * a scripted native side. ScriptCloud installs a table bridge whose entries answer through the
 * callbacks they are handed, with the signed-in flag and the one cloud document kept in the
 * fixture. These answers come within the call itself, so the scripted tests need no frames.
 * Without the script, the desktop's own refusals are tested.
 */
#include "engine/base/Json.h"
#include "foundation/playgames/GpgsManager.h"
#include "foundation/playgames/ISocialGpgs.h"
#include "foundation/playgames/savedgames/ISavedGamesGpgs.h"
#include "platform/Platform.h"
#include "platform/bridge/NativeProxy.h"
#include "platform/bridge/TableBridge.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

constexpr std::string_view Social = "com.pennon.PnSocialGPGS.PnSocialGPGS";
constexpr std::string_view LocalUser = "com.pennon.PnSocialGPGS.PnLocalUserGPGS";
constexpr std::string_view SavedGames = "com.pennon.PnSocialGPGS.PnSavedGamesGPGS";

// The callback travels as a native argument that holds a proxy; std::get throws if the argument is
// of another kind.
void Answer(const NativeValue& callback, NativeValue answer) {
    std::get<std::shared_ptr<NativeProxy>>(callback)->Invoke("OnCallback", {std::move(answer)});
}

class PlayGamesTest : public EngineTest {
protected:
    /// A native side that signs the player in and keeps one document.
    void ScriptCloud() {
        Platform::Services().bridge = bridge;
        bridge->AddConstant(Social, "PnSocialGPGSHasPermission", true);
        bridge->AddConstant(LocalUser, "PnLocalUserGPGSGetCurrentPlayerJSON", R"({"id": "7", "displayName": "Robin"})");
        bridge->AddConstant(SavedGames, "PnSavedGamesGPGSInit");
        bridge->Add(LocalUser, "PnLocalUserGPGSIsAuthenticated", [this](auto&) { return isSignedIn; });
        // The flag is set while the arguments are evaluated, so the callback already finds the
        // player signed in.
        bridge->AddAction(LocalUser, "PnLocalUserGPGSAuthenticate",
                          [this](auto& call) { Answer(call[0], isSignedIn = true); });
        // The callbacks for saving and loading are handed over once and kept: the first hears of
        // saves, the second receives the loaded text. Both actions below index this list, so it
        // must be set before either runs.
        bridge->AddAction(SavedGames, "PnSavedGamesGPGSSetCallbacks", [this](auto& call) { callbacks = call; });
        bridge->AddAction(SavedGames, "PnSavedGamesGPGSLoadGameProgress",
                          [this](auto&) { Answer(callbacks[1], cloud); });
        bridge->AddAction(SavedGames, "PnSavedGamesGPGSSaveGameProgress", [this](auto& call) {
            // A refused save leaves the document as it was and answers false.
            if (acceptsSaves) cloud = std::get<std::string>(call[0]);
            Answer(callbacks[0], acceptsSaves);
        });
    }

    // Returns a listener that appends to answers, so one list shows both how often and with what
    // result callbacks came.
    Callback<bool> Listen() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::shared_ptr<TableBridge> bridge = std::make_shared<TableBridge>();
    NativeArguments callbacks;
    std::string cloud;
    bool isSignedIn = false;
    bool acceptsSaves = true;
    std::vector<bool> answers;
    ISocialGpgs& social = GpgsManager::SocialGpgs();
    ISavedGamesGpgs& saved = GpgsManager::SavedGamesGpgs();
};

TEST_F(PlayGamesTest, TheDesktopRefusesEverythingButAlwaysAnswers) {
    EXPECT_FALSE(GpgsManager::IsGpgsAvailable());
    social.Activate();
    saved.Initialize();
    social.LocalUser().Authenticate(Listen());
    social.RequestPermission(GooglePermission::Profile, Listen());
    social.ReportProgress("first", 100, Listen());
    social.ReportScore(5, "board", Listen());
    social.CreateLeaderboard()->LoadScores(Listen());
    // The list is an optional, and a refusal comes as an empty one, which counts here as the sixth
    // false.
    social.LoadAchievements([&](const ISocialGpgs::Achievements& list) { answers.push_back(list.has_value()); });
    RunFrames();
    EXPECT_EQ(answers, std::vector(6, false));
    EXPECT_FALSE(saved.IsAuthenticated());
}

TEST_F(PlayGamesTest, APlayerSignsInSavesAndLoadsBack) {
    ScriptCloud();
    const DateTime date(2026, 1, 5, 10, 0, 0, DateTimeKind::Utc);
    // Nothing reaches the cloud before Initialize, but the value stays in the local progress and
    // goes out with the first save that works.
    saved.SetInt("coins", 5, true);
    EXPECT_EQ(cloud, "");

    saved.Initialize();
    EXPECT_EQ(social.LocalUser().userName, "Robin");
    saved.SetString("name", "bow");
    // The true makes this call save, and the whole progress is written: coins as 5, the name and
    // the date. The 9 set next is never saved, so loading brings back the 5.
    saved.SetDateTime("since", date, true);
    saved.SetInt("coins", 9);
    saved.LoadGameProgress();

    EXPECT_TRUE(saved.IsLoaded());
    EXPECT_EQ(saved.GetInt("coins"), 5);
    EXPECT_EQ(saved.GetFloat("coins"), 5.0f);
    EXPECT_EQ(saved.GetString("coins"), "5");
    // A number can be read as an int, a float or a string, but "bow" is no number, so the caller's
    // default is returned.
    EXPECT_EQ(saved.GetInt("name", -1), -1);
    EXPECT_EQ(saved.GetDateTime("since"), date);
}

TEST_F(PlayGamesTest, OnlyAReadableCloudCopyReplacesTheProgress) {
    ScriptCloud();
    saved.Initialize();
    saved.SetInt("coins", 5);
    const Object owner;
    saved.OnProgressLoad.Add(&owner, Listen());
    // An empty text, JSON that is not an object, and an object cut short: each is reported as
    // false and leaves the local progress alone.
    for (const char* unreadable : {"", "[1]", "{\"coins\""}) {
        cloud = unreadable;
        saved.LoadGameProgress();
        EXPECT_EQ(saved.GetInt("coins"), 5);
        EXPECT_FALSE(saved.IsLoaded());
    }

    cloud = R"({"coins": 2})";
    acceptsSaves = false;
    // After a refused save the cloud's copy is loaded, so the local 5 gives way to 2 and the
    // listener hears its one true.
    saved.Save();
    EXPECT_EQ(saved.GetInt("coins"), 2);
    EXPECT_THAT(answers, ElementsAre(false, false, false, true));
}

TEST_F(PlayGamesTest, AchievementsShowTheirProgressAndOnlyAFullOneIsReported) {
    ScriptCloud();
    bridge->AddAction(Social, "PnSocialGPGSUnlockAchievement", [](auto& call) { Answer(call[1], true); });
    bridge->AddAction(Social, "PnSocialGPGSLoadAchievements", [](auto& call) {
        // The expected percentages follow from these entries: 3 of 4 steps is 75, missing steps
        // give 0, state 0 counts as 100 and state 1 as 0.
        Answer(call[0],
               R"([{"type": 1, "currentSteps": 3, "totalSteps": 4}, {"type": 1}, {"state": 0}, {"state": 1}])");
    });
    std::vector<double> percents;
    social.LoadAchievements([&](const ISocialGpgs::Achievements& list) {
        for (const AchievementGpgs& achievement : list.value()) {
            percents.push_back(achievement.percentCompleted);
            // Only the last two entries get here. The full one is sent to be unlocked and answered
            // with true, the other is answered with false.
            if (!achievement.IsIncremental()) achievement.ReportProgress(Listen());
        }
    });
    EXPECT_THAT(percents, ElementsAre(75, 0, 100, 0));
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(PlayGamesTest, ATopBoardAlsoLoadsThePlayersOwnScore) {
    ScriptCloud();
    std::vector<std::array<int, 3>> requests;
    // The first number recorded tells the two requests apart: 0 asks for the player's own score,
    // which comes as a single object, while the board comes as an array.
    bridge->AddAction(Social, "PnSocialGPGSLoadScores", [&](const NativeArguments& call) {
        requests.push_back({std::get<int>(call[1]), std::get<int>(call[2]), std::get<int>(call[3])});
        Answer(call[4],
               requests.back()[0] == 0 ? R"({"score": 3, "rank": 4294967338})" : R"([{"score": 9}, {"score": 8}])");
    });
    // The scope 5 is not passed on as it stands; neither request below contains it.
    social.leaderboardConfiguration = {LeaderboardType::Top, static_cast<TimeScope>(5)};
    const auto board = social.CreateLeaderboard();
    board->LoadScores(Listen());

    EXPECT_EQ(requests, (std::vector<std::array<int, 3>>{{2, 2, 25}, {0, 2, -1}}));
    EXPECT_EQ(board->Scores().size(), 2u);
    // The rank sent is 4294967338, which is 2^32 + 42, so only its low 32 bits remain.
    EXPECT_EQ(board->LocalUserScore().value().rank, 42);
    EXPECT_FALSE(board->Loading());
    // Two requests were made, but the listener is told once.
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
}  // namespace Inkvale
