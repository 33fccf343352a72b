/*
 * Launches the whole game by script and checks the start and what hangs on it: slow and failing
 * services, pause, music, touches, vibrations, tutorials, time away and level analytics. A second
 * Launch in a test is a restart on the save of the first, which brings the player to the menu
 * instead of a level. Callbacks write their order into notes, while sounds, haptics, logs and
 * events are read from the shared journal. Reading it empties it, so one reader also discards what
 * another would have looked for.
 */
#include "ads/IngameAdsAbTestData.h"
#include "app/GameTest.h"
#include "app/services/AbTestService.h"
#include "core/analytics/IAnalyticTracker.h"
#include "core/input/EventSystemController.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/services/IBackgroundService.h"
#include "core/startup/GameManager.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Journal.h"
#include "engine/base/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/PrivacyNotices.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/services/IInitializableService.h"
#include "foundation/services/InitializationQueueConfiguration.h"
#include "foundation/services/ServiceClass.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/environment/LevelProgressObserver.h"
#include "presentation/input/TouchManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/tutorial/TutorialManager.h"

namespace Inkvale {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A framework service that never reports.
struct SilentService final : Object, IInitializableService {
    static InitQueueServiceAttribute InitQueueService() { return {1}; }
    // Neither callback is called, so the start-up queue has to stop waiting of its own accord.
    void InitializeService(IServiceContainer&, Callback<>, ErrorCallback) override {}
};

/// A framework service whose start fails.
struct FailingService final : Object, IInitializableService {
    static InitQueueServiceAttribute InitQueueService() { return {2}; }
    void InitializeService(IServiceContainer&, Callback<>, ErrorCallback onError) override {
        // The failure is reported before InitializeService has returned, so the queue must cope
        // with an answer that comes during the call.
        onError(this, InitializationStatus::Failed);
    }
};

class StartUpTest : public GameTest, public Object {
protected:
    /// Up to the first level, past its tutorial.
    void Launch(std::string options = {}) {
        // The space in front keeps this option apart from the last one of the caller.
        Boot(options + R"( --pref main_drw_tutorial=1)");
        Run("wait 2");
    }

    static Level& CurrentLevel() { return *LevelsManager::Instance()->GetLevel(); }
    static const LevelContext& Context() { return *GameServices::Instance()->LevelEnvironment()->Context(); }

    /// The names of that kind since the last call.
    static std::vector<std::string> Recorded(JournalKind kind) {
        std::vector<std::string> names;
        for (const JournalEntry& entry : Journal::Take()) {
            if (entry.kind == kind) names.push_back(entry.name);
        }
        return names;
    }

    // The keys of the music started since the journal was last read, in order; other sounds are
    // told apart by their category.
    static std::vector<std::string> PlayedMusic() {
        std::vector<std::string> keys;
        for (const JournalEntry& entry : Journal::Take()) {
            if (entry.kind == JournalKind::Sound && entry.data.At("category") == "Music") keys.push_back(entry.name);
        }
        return keys;
    }

    /// The level and stage events since the last call, as "name level [result progress]".
    static std::vector<std::string> LevelEvents() {
        std::vector<std::string> events;
        for (const JournalEntry& entry : Journal::Take()) {
            if (!entry.name.starts_with("level_") && !entry.name.starts_with("stage_")) continue;
            std::string& event = events.emplace_back(entry.name);
            for (const char* parameter : {"level_name", "result", "progress"}) {
                // A parameter that the event lacks is left out, so a start reads "level_start
                // level_1" and a finish "level_finish level_1 game_closed 0".
                if (const Json* value = entry.data.Find(parameter)) event += " " + value->AsString();
            }
        }
        return events;
    }

    std::vector<std::string> notes;
};

TEST_F(StartUpTest, ANewPlayerStartsInALevelAndAReturningOneInTheMenu) {
    Launch();
    EXPECT_EQ(CurrentLevel().CurrentState(), LevelState::Playing);
    EXPECT_EQ(Context().sceneMode, GameMode::None);
    EXPECT_EQ(Run("pref application_version").At("value"), GameApp::Version());

    // Nothing new is passed here; what the first run stored is what makes this a returning player.
    Launch();
    EXPECT_EQ(Context().sceneMode, GameMode::MenuScene);
    EXPECT_THAT(PlayedMusic(), ElementsAre("music_menu"));
}

TEST_F(StartUpTest, TheGameStartsOnceWithoutAServiceThatNeverReportsAndOneThatFails) {
    // The driver is built by hand because the services and listeners below must be in place before
    // the game starts, and Launch would start it at once.
    driver = std::make_unique<Driver>(DriveOptions());
    ServiceClass::Register<SilentService>("SilentService");
    ServiceClass::Register<FailingService>("FailingService");
    InitializationQueueConfiguration::Instance()->AddBinding("SilentService");
    InitializationQueueConfiguration::Instance()->AddBinding("FailingService");
    GameManager::OnGameLaunched.Add(this, [this] { notes.emplace_back("launched"); });
    int levelsStarted = 0;
    // The comparison counts as 0 or 1, so the sum is the number of times that a level began to
    // play.
    Level::OnLevelStateChanged.Add(this, [&](LevelState state) { levelsStarted += state == LevelState::Playing; });
    driver->Start();
    Run("wait 5");
    // At 5 s the silent service still holds up the start. By 15 s the queue has given up on it and
    // gone on.
    EXPECT_FALSE(GameServices::IsInstanceExist());
    Run("wait 10");
    EXPECT_THAT(notes, ElementsAre("launched"));
    EXPECT_EQ(levelsStarted, 1);

    int silentLogged = 0, failedLogged = 0;
    // Both messages are counted in one pass, because a second Take would find the journal empty.
    for (const JournalEntry& entry : Journal::Take()) {
        if (entry.kind != JournalKind::Log) continue;
        silentLogged += entry.name.find("SilentService did not report in time") != std::string::npos;
        failedLogged += entry.name.find("FailingService failed to start") != std::string::npos;
    }
    EXPECT_EQ(silentLogged, 1);
    EXPECT_EQ(failedLogged, 1);
}

TEST_F(StartUpTest, OverridesReachEveryCopyOfTheAbDataAndUnknownOnesAreRefused) {
    Launch("--ab rateUsData.isEnabled=true --ab delayBetweenInterstitials=5");
    const IAbTestService& ab = *GameServices::Instance()->AbTestService();
    EXPECT_TRUE(ab.CommonData().rateUsData.isEnabled);
    EXPECT_EQ(ab.AdsData().delayBetweenInterstitials, 5.0f);
    // Data created afresh must carry the override as well, not just the copy that the service
    // holds.
    EXPECT_EQ(AbTestService::CreateAdsData()->delayBetweenInterstitials, 5.0f);
    // The known field is isEnabled; a name that matches no field stops the start instead of being
    // passed over.
    EXPECT_THROW(Boot("--ab rateUsData.isOn=true"), std::invalid_argument);
}

TEST_F(StartUpTest, ThePauseLastsUntilItsLastRequesterLetsGo) {
    Launch();
    GameManager& game = *GameManager::Instance();
    GameManager::OnGamePausedChange.Add(this, [this](bool isPaused) { notes.emplace_back(isPaused ? "on" : "off"); });
    const Object ad;
    // A scale other than 1 shows that the end of the pause restores the earlier value rather than
    // a fixed one.
    Time::SetScale(0.5f);
    // The ad asks twice but lets go once below, so requests are held by sender and not counted.
    // Time stands still until the other sender has let go too.
    for (const Object* sender : {&ad, &ad, static_cast<const Object*>(this)}) game.SetGamePaused(true, sender);
    game.SetGamePaused(false, &ad);
    EXPECT_EQ(Time::Scale(), 0.0f);
    game.SetGamePaused(false, this);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_THAT(notes, ElementsAre("on", "off"));

    EventDispatcher::Dispatch(PrivacyPersonalDataDeletingDetected{});
    // The pause that follows the deletion of personal data is not held by this sender, so letting
    // go does not end it, and touches stay off.
    game.SetGamePaused(false, this);
    EXPECT_TRUE(game.IsGamePaused() && game.IsDataDeleted());
    EXPECT_FALSE(TouchManager::Instance()->IsEnabled());
}

TEST_F(StartUpTest, ALevelKeepsItsTrackAndGetsItBackAfterThePause) {
    Launch();
    const std::vector<std::string> track = PlayedMusic();
    ASSERT_EQ(track.size(), 1u);
    // Pausing and resuming while the level's own track is on must not start it again, so no music
    // entry may appear.
    for (const LevelState state : {LevelState::Paused, LevelState::Playing, LevelState::Paused})
        CurrentLevel().ChangeState(state);
    EXPECT_THAT(PlayedMusic(), IsEmpty());

    SoundManager::Instance()->PlaySound("music_menu");
    Run("wait 0.1");
    // Drops the entry of the menu music just played, so that the next reading holds what the
    // resumed level starts.
    Journal::Take();
    CurrentLevel().ChangeState(LevelState::Playing);
    EXPECT_EQ(PlayedMusic(), track);
}

TEST_F(StartUpTest, ATouchLeftOpenByAPauseInPollingIsCancelledByTheNext) {
    Launch();
    TouchManager::OnBegan.Add(this, [this] { notes.emplace_back("began"); });
    TouchManager::OnEnded.Add(this,
                              [this](bool success, Vector2) { notes.emplace_back(success ? "ended" : "cancelled"); });
    TouchManager::OnEndTouchAnywhere.Add(this, [this] { notes.emplace_back("lifted"); });
    Run("touch down 270 300");
    TouchManager::Instance()->SetEnabled(false);
    // The finger lifts while the manager is off, so this end goes unnoticed and the touch stays
    // open.
    Run("touch up 270 300");
    TouchManager::Instance()->SetEnabled(true);
    // The new tap first closes the open touch as cancelled and lifted, and then goes through its
    // own three steps.
    Run("tap 270 300");
    EXPECT_THAT(notes, ElementsAre("began", "cancelled", "lifted", "began", "ended", "lifted"));

    notes.clear();
    Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::OkayScreen);
    // With a screen open the tap does not begin a touch in the level, but the lift is still
    // announced.
    Run("tap 270 100");
    EXPECT_THAT(notes, ElementsAre("lifted"));
}

TEST_F(StartUpTest, ARequesterThatIsGoneNoLongerKeepsUiInputOff) {
    Launch();
    // The optional lets this requester be destroyed in the middle of the test, before it has
    // switched the input back on.
    std::optional<Object> forgetful(std::in_place);
    EventSystemController::SetSystemEnabled(false, &*forgetful);
    // This second requester takes its block and gives it back, which must leave the block of the
    // first in force.
    for (const bool enable : {false, true}) EventSystemController::SetSystemEnabled(enable, this);
    EXPECT_FALSE(EventSystem::Current()->IsEnabled());
    forgetful.reset();
    // This sender holds no block any more; its call gives the controller the occasion to drop the
    // requester that is gone.
    EventSystemController::SetSystemEnabled(true, this);
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
}

TEST_F(StartUpTest, APresetRestsBetweenVibrationsEvenWhileTheyAreOff) {
    Launch();
    // Clears what the launch recorded, so that the haptics below come from this test.
    Journal::Take();
    VibrationManager::Play(IngameVibrationType::Ricochet);
    // So soon after the first vibration this one is swallowed, and None has nothing to play, which
    // leaves a single impact.
    VibrationManager::Play(IngameVibrationType::MinigunShot);
    VibrationManager::Play(IngameVibrationType::None);
    EXPECT_THAT(Recorded(JournalKind::Haptic), ElementsAre("LightImpact"));

    Run("wait 0.5");
    for (const bool isEnabled : {false, true}) {
        VibrationManager::SetVibrationEnabled(isEnabled);
        // The first call falls while vibrations are off: it stays silent but still begins the
        // rest. The second comes with them on, yet within that rest, so neither is recorded.
        VibrationManager::Play(IngameVibrationType::Ricochet);
    }
    EXPECT_THAT(Recorded(JournalKind::Haptic), IsEmpty());
    Run("wait 0.5");
    VibrationManager::Play(IngameVibrationType::Ricochet);
    EXPECT_THAT(Recorded(JournalKind::Haptic), ElementsAre("LightImpact"));
}

TEST_F(StartUpTest, ATutorialStartedByTheEndOfAnotherKeepsItsCallback) {
    Launch("--pref tutorial_data=garbled");
    const auto start = [](TutorialType type, Callback<> onEnd) {
        TutorialManager::StartTurorial(type, ScreenType::OkayScreen, onEnd);
    };
    // The callback of the first tutorial starts the second while the first is still being
    // completed. If the stored callback were cleared after the call instead of before it, the one
    // just set would be lost.
    start(TutorialType::SaveHostage, [&] { start(TutorialType::SelfKill, [&] { notes.emplace_back("second"); }); });
    TutorialManager::CompleteTutorial(TutorialType::SaveHostage);
    TutorialManager::CompleteTutorial(TutorialType::SelfKill);
    EXPECT_THAT(notes, ElementsAre("second"));
    // The unreadable text has moved to its own key, and a fresh list stands in its place.
    EXPECT_EQ(Run("pref tutorial_data").At("value"), R"({"completedTutorials":[9,14,5,6]})");
    EXPECT_EQ(Run("pref tutorial_data_unreadable").At("value"), "garbled");
}

TEST_F(StartUpTest, ComingBackReportsTheTimeAwayButNeverANegativeOne) {
    Launch("--pref last_background_state_change_time=garbled");
    std::vector<int> minutesAway;
    GameServices::Instance()->BackgroundService()->OnApplicationSuspend.Add(
        this, [&](bool isLeaving, TimeSpan interval) {
            if (!isLeaving) minutesAway.push_back(static_cast<int>(interval.TotalMinutes()));
        });
    // 600 seconds are 10 minutes. With the clock set back by 600 the difference would be -10,
    // which is reported as 0; the cast drops the fraction that the waits add.
    for (const int seconds : {600, -600}) Run(fmt::format("background\nclock {}\nforeground\nwait 0.1", seconds));
    EXPECT_THAT(minutesAway, ElementsAre(10, 0));
}

TEST_F(StartUpTest, AnAbandonedLevelIsReportedOnceAtTheNextStart) {
    Launch();
    Run("background\nforeground\nwait 0.1");
    // Coming back withdraws the report that leaving had prepared, since the level goes on.
    EXPECT_FALSE(GameServices::Instance()->AnalyticTracker()->IsNeedToSendEventOnStart());

    Launch();
    // The restart cut the level off while it was played. The journal holds nothing of the first
    // run, as its level_start is missing here.
    EXPECT_THAT(LevelEvents(), ElementsAre("stage_finish level_1 game_closed 0", "level_finish level_1 game_closed 0"));
    Launch();
    // The second run stood in the menu, so it left no level behind, and the report already sent is
    // not repeated.
    EXPECT_THAT(LevelEvents(), IsEmpty());
}

TEST_F(StartUpTest, ALevelLeftOnItsWonResultIsReportedUnderItsOwnNumber) {
    Launch();
    // The first solve leads on to another round of play and the second to the Result screen. The
    // level is won by then, so the report says 100, still under level_1.
    Run("solve\nuntil state Playing\nsolve\nuntil screen Result\nbackground");
    Launch();
    EXPECT_THAT(LevelEvents(),
                ElementsAre("stage_finish level_1 game_closed 100", "level_finish level_1 game_closed 100"));
}

TEST_F(StartUpTest, TheTestKeyMStoresAnAbandonedLevelOnlyWhileALevelIsPlayed) {
    const auto pressM = [this] {
        InputFeed::KeyDown(KeyCode::M);
        // The waits let the game see the key down and then up in separate frames.
        Run("wait 0.1");
        InputFeed::KeyUp(KeyCode::M);
        Run("wait 0.1");
        return GameServices::Instance()->AnalyticTracker()->IsNeedToSendEventOnStart();
    };
    Launch();
    // The second launch is what leads to the menu, where no level is being played.
    Launch();
    ASSERT_EQ(Context().sceneMode, GameMode::MenuScene);
    EXPECT_FALSE(pressM());
    Run("press PlayButton\nuntil state Playing");
    EXPECT_TRUE(pressM());
}

TEST_F(StartUpTest, ALevelFinishesUnderTheNumberWithWhichItStarted) {
    Launch();
    EXPECT_THAT(LevelEvents(), ElementsAre("level_start level_1", "stage_start level_1"));
    while (!Context().isEndOfLevel) {
        // The next index is read before the unloading, while the context still belongs to the
        // loaded level.
        const int next = Context().index + 1;
        LevelsManager::Instance()->UnloadLevel();
        LevelsManager::Instance()->LoadLevel(GameMode::Draw, next, true);
        // Each further stage announces itself under the number that the level started with, and no
        // second level_start comes. Reading here also empties the journal for the next round.
        EXPECT_THAT(LevelEvents(), ElementsAre("stage_start level_1"));
    }
    LevelProgressObserver::TriggerLevelStateChanged(LevelResult::ResultSkip);
    LevelsManager::Instance()->ClearLevel();
    // The result appears in small letters, and the progress of the whole level is left open.
    EXPECT_THAT(LevelEvents(), ElementsAre("stage_finish level_1 resultskip 0",
                                           testing::StartsWith("level_finish level_1 resultskip")));
}

}  // namespace

}  // namespace Inkvale
