/*
 * Plays levels in a booted game and checks how they load, finish, pay out, redraw and unload. The
 * tests drive the game in two ways: text commands passed to Run, which play strokes, presses and
 * waits, and direct calls on the managers, which often show their effect before the next Run. What
 * happened is read back from the journal, from the services or from the object counts of the state
 * command. Taking the journal empties it, so a test that needs two kinds of entry from the same
 * stretch has to take it once and sort the entries itself.
 */
#include "app/GameTest.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/ILevelOrderService.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Journal.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPathController.h"
#include "levels/controllers/LevelPhysicalObjectsController.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/data/LevelHeader.h"
#include "levels/data/LevelObjectData.h"
#include "levels/environment/LevelProgress.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/model/LevelObject.h"
#include "levels/model/Linker.h"
#include "levels/perfects/PerfectsManager.h"
#include "levels/repository/IHeaderLoader.h"
#include "levels/repository/LevelsContainer.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "presentation/input/TouchManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelTarget.h"
#include "targets/boss/stages/StageLevelTargetComponent.h"

namespace Inkvale {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The fixture is also an Object, so that tests can pass this as the subscriber when they add a
// handler to an event.
class LevelFlowTest : public GameTest, public Object {
protected:
    // Boots with the preference main_drw_tutorial set to 1, starts the titled Draw level and
    // throws the journal so far away, so that a test reads just what follows the start. Tests that
    // need other boot options call Boot themselves.
    void Play(std::string_view title) {
        Boot("--pref main_drw_tutorial=1");
        Run(fmt::format("level Draw {}", title));
        Journal::Take();
    }

    static LevelsManager& Levels() { return *LevelsManager::Instance(); }
    static LevelProgress& Progress() { return *GameServices::Instance()->LevelEnvironment()->Progress(); }
    static std::string Title() { return Levels().GetLevel()->HeaderLoader()->LoadedHeader()->title; }

    // Gives the first target of that type in the list. It throws when there is none, so a level
    // without the figure fails the test at once instead of handing out a null.
    static LevelTarget& Figure(LevelTargetType type) {
        for (LevelTarget* target : GameServices::Instance()->LevelControllerService()->Target()->GetTargets()) {
            if (target->Type() == type) return *target;
        }
        throw std::logic_error("the level has no such figure");
    }

    // Returns the names of one kind of entry in the order they were recorded. The entries of other
    // kinds are taken along with them and lost, so a second call with another kind sees just what
    // was recorded since the first.
    static std::vector<std::string> Recorded(JournalKind kind = JournalKind::State) {
        std::vector<std::string> names;
        for (const JournalEntry& entry : Journal::Take()) {
            if (entry.kind == kind) names.push_back(entry.name);
        }
        return names;
    }

    // Loses by hitting the shooter, then closes the Result screen and waits for the level that
    // follows. The skip has to be triggered while the screen is still up, because hiding it is
    // what sets off the retry or the next level.
    void LoseAndDismiss(bool skips) {
        Figure(LevelTargetType::Shooter).MarkHitted();
        Run("until screen Result");
        if (skips) LevelProgressObserver::TriggerLevelSkip();
        Ui::UiScreenManager::Instance()->HideScreen(ScreenType::Result);
        // Waiting for Unloaded first ties the Playing that follows to the newly loaded level and
        // not to the one just lost.
        Run("until state Unloaded\nuntil state Playing");
    }
};

TEST_F(LevelFlowTest, AWonSublevelLeadsToTheNextBehindOneTransition) {
    Play("draw_001");
    Run("solve\nuntil state Playing");
    // States and sounds are sorted in one pass over a single Take, since calling Recorded for the
    // states would discard the sounds.
    std::vector<std::string> states;
    int transitions = 0;
    for (const JournalEntry& entry : Journal::Take()) {
        if (entry.kind == JournalKind::State) states.push_back(entry.name);
        if (entry.kind == JournalKind::Sound && entry.name == "swap_screens") ++transitions;
    }
    // The stroke resets the level and resumes it, which gives the first two states, and
    // FinishDrawing is followed by Playing again. Unloaded closes draw_001, and the last two
    // states belong to draw_002.
    EXPECT_THAT(states, ElementsAre("ReturnToInitial", "Playing", "FinishDrawing", "Playing", "AllTargetsHitted",
                                    "EndPlaying", "Finished", "Unloaded", "Initialized", "Playing"));
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(Title(), "draw_002");
}

// The first hit settles the result: enemy then hostage is a win, hostage then enemy is a loss, and
// the later hit changes neither.
TEST_F(LevelFlowTest, WhoeverIsHitFirstDecides) {
    Play("test_levels_hostage");
    Figure(LevelTargetType::Enemy).MarkHitted();
    Figure(LevelTargetType::Hostage).MarkHitted();
    Run("until state EndPlaying");
    EXPECT_EQ(Progress().LevelResultState(), LevelResult::Complete);

    Run("level Draw test_levels_hostage");
    Journal::Take();
    Figure(LevelTargetType::Hostage).MarkHitted();
    Figure(LevelTargetType::Enemy).MarkHitted();
    // No Run stands between the hits and this check, so both states must be recorded within the
    // MarkHitted calls. AllTargetsHitted is absent although the enemy was hit too.
    EXPECT_THAT(Recorded(), ElementsAre("FriendlyDeath", "EndPlaying"));
    EXPECT_EQ(Progress().LevelResultState(), LevelResult::Lose);

    // Leaving a level that is already lost must not overwrite its result.
    Levels().CompleteLevel(LevelResult::Leave);
    EXPECT_EQ(Progress().LevelResultState(), LevelResult::Lose);
}

TEST_F(LevelFlowTest, ADismissedLoseScreenRetriesAndASkipGoesOn) {
    Play("draw_001");
    LoseAndDismiss(false);
    EXPECT_EQ(Title(), "draw_001");
    LoseAndDismiss(true);
    EXPECT_EQ(Title(), "draw_002");

    // On draw_002 a skip does not lead to another sublevel at once, as it did on draw_001. The
    // Result screen comes up again, this time with ResultSkip as the result.
    Figure(LevelTargetType::Shooter).MarkHitted();
    Run("until screen Result");
    LevelProgressObserver::TriggerLevelSkip();
    Ui::UiScreenManager::Instance()->HideScreen(ScreenType::Result);
    Run("wait 1\nuntil screen Result");
    EXPECT_EQ(Progress().LevelResultState(), LevelResult::ResultSkip);
}

TEST_F(LevelFlowTest, ProgressLastsOverARestartButNotOverAReloadAndIsPaidOnce) {
    // Fetches the services at each call, so that no pointer to them is held across the Boot in the
    // middle of the test.
    const auto coins = [] {
        return GameServices::Instance()->PlayerStatisticService()->CurrencyData()->GetEarnedCurrency(
            CurrencyType::Premium);
    };
    Play("draw_001");
    const float before = coins();
    // 15 collected less 3 removed leaves 12, the amount that the rest of the test carries along.
    LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Premium, 15);
    LevelProgressObserver::TriggerRemoveCollectedCurrency(CurrencyType::Premium, 3);
    Run("solve\nuntil state Playing");
    // Finishing a sublevel keeps the 12 in the progress and pays nothing into the player's
    // currency yet.
    EXPECT_EQ(coins(), before);

    // A plain Boot restarts the game on what was saved. The level it opens and its screens are
    // then cleared away, so that PlayCurrentLevel has to find draw_002 from the saved progress.
    Boot();
    Run("until state Initialized");
    Levels().UnloadLevel();
    Ui::UiScreenManager::Instance()->HideAll(true);
    FinisherSteps::PlayCurrentLevel(GameMode::Draw, false);
    Run("until state Playing");
    EXPECT_EQ(Title(), "draw_002");
    // The 100 are collected in an attempt that ends in Reload, so they are dropped and the total
    // is the 12 from draw_001 again, not 112.
    LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Premium, 100);
    Levels().CompleteLevel(LevelResult::Reload);
    EXPECT_EQ(Progress().TotalCurrencyPerLevelEnd(CurrencyType::Premium), 12);

    Run("solve\nuntil screen Result");
    EXPECT_EQ(Progress().KilledEnemiesCount(), 2);
    // The claimed bonus triples the total, 12 x 3 = 36. The screen shows that sum, and the player
    // receives it after the screen is hidden, once and without a further 12 on top.
    LevelProgressObserver::TriggerClaimCurrencyBonus(CurrencyType::Premium);
    EXPECT_EQ(Progress().UiTotalCurrencyPerLevelEnd(CurrencyType::Premium), "+36");
    Ui::UiScreenManager::Instance()->HideScreen(ScreenType::Result);
    Run("wait 1");
    EXPECT_EQ(coins(), before + 36);
}

// With ProposalEnd as the result the base amount is not part of the payout: it is 0 before the
// bonus is claimed, and afterwards 12 x 3 - 12 = 24.
TEST_F(LevelFlowTest, AnOfferPaysOnlyWhatItsMultiplierAdds) {
    Play("draw_001");
    LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Premium, 12);
    Progress().SetLevelResultState(LevelResult::ProposalEnd);
    EXPECT_EQ(Progress().CurrencyPerLevelEnd(CurrencyType::Premium), 0);
    LevelProgressObserver::TriggerClaimCurrencyBonus(CurrencyType::Premium);
    EXPECT_EQ(Progress().CurrencyPerLevelEnd(CurrencyType::Premium), 24);
}

TEST_F(LevelFlowTest, ALoadOverALoadUnloadsFirstAndASecondUnloadDoesNothing) {
    Play("draw_001");
    Levels().LoadLevel(GameMode::Draw, 1, false);
    Levels().UnloadLevel();
    Levels().UnloadLevel();
    Levels().ClearLevel();
    // Four calls give three states. The load first unloads the running level, the first
    // UnloadLevel closes the new one, and the second UnloadLevel and ClearLevel find nothing left
    // to report.
    EXPECT_THAT(Recorded(), ElementsAre("Unloaded", "Initialized", "Unloaded"));

    // Loaded over itself, the level has its controllers initialized and its objects made once, as after an unload.
    const auto countsAfter = [&](bool unloadsFirst) {
        if (unloadsFirst) Levels().UnloadLevel();
        Levels().LoadLevel(GameMode::Draw, 1, false);
        return Run("wait 1\nstate").At("counts");
    };
    // This call has to come first. It leaves a level loaded, and so the call with false really
    // does load over a loaded level.
    const Json unloadedFirst = countsAfter(true);
    EXPECT_EQ(countsAfter(false), unloadedFirst);
}

TEST_F(LevelFlowTest, AMissingLevelIsLoggedAndAnotherPlayed) {
    Play("draw_002");
    // No header has this title. The load logs that and returns, and PlayLevel must still end up
    // with a level that can be solved.
    Levels().LoadLevelByTitle(GameMode::Draw, "nowhere");
    EXPECT_THAT(Recorded(JournalKind::Log), Contains("Trying load body for NULL Header"));
    Levels().PlayLevel();
    Run("solve");
}

TEST_F(LevelFlowTest, ARecordWithoutATemplateShiftsNoLink) {
    Play("draw_001");
    // Links name records by their place in the list, and the first record has a template index
    // that yields no object. Records 1, 2 and 3 thus become objects 0, 1 and 2. The link of record
    // 2 to 3, 0 and 1 must become object 1 to objects 2 and 0, with the missing one left out, and
    // the link whose main object is record 0 has nothing to attach to.
    Assets::AddDocument("LevelsRepository/Bodies/draw_003", Json::Parse(R"({ "data": {
        "levelObjectsData": [{ "index": 9999 }, { "index": 0 }, { "index": 0 }, { "index": 0 }],
        "linkerData": { "links": [{ "mainObject": 2, "linkedObjects": [3, 0, 1] }, { "mainObject": 0, "linkedObjects": [1] }] }
    } })"));
    Levels().LoadLevelByTitle(GameMode::Draw, "draw_003");
    const std::vector<Ref<LevelObject>>& objects = Levels().GetLevel()->LevelObjects();
    ASSERT_EQ(objects.size(), 3u);

    std::vector<Ref<LevelObject>> linked;
    // The handler is added before SetSavedLinks, which raises the event during the call. The links
    // set while loading came too early for it to hear.
    objects[1]->OnLinksSet.Add(this, [&](const std::vector<Ref<LevelObject>>& given) { linked = given; });
    Linker::SetSavedLinks(objects);
    // Linked again, they come in the order of the list.
    EXPECT_THAT(linked, ElementsAre(objects[0].Get(), objects[2].Get()));
}

TEST_F(LevelFlowTest, AMoverGoesThereAndBackAndStartsAnewWithEachStroke) {
    // Finds the first object that can move and gives its x. The level must hold one, since the
    // search result is used as it is.
    const auto moverX = [] {
        const std::vector<Ref<LevelObject>>& objects = Levels().GetLevel()->LevelObjects();
        return (*std::ranges::find_if(objects, [](const LevelObject* object) { return object->CanMove(); }))
            ->transform->Position()
            .x;
    };
    Play("test_levels_machinery");
    // The wait before the stroke gives the mover time to leave its start, so finding it at -30
    // shortly after the stroke shows that the stroke set it back.
    Run("wait 1\ndraw -45 -61 -45 -55");
    Run("wait 0.2");
    EXPECT_NEAR(moverX(), -30, 0.1);
    // The waits after the stroke now add up to 2.9, by when the mover is at its far end, x = 10.
    // At 5.9 it is back at -30.
    Run("wait 2.7");
    EXPECT_NEAR(moverX(), 10, 0.1);
    Run("wait 3");
    EXPECT_NEAR(moverX(), -30, 0.1);
}

TEST_F(LevelFlowTest, ReloadsAndNewStrokesLeaveNothingBehind) {
    Play("test_levels_machinery");
    // Each round draws twice, the second stroke interrupting what the first began, and then
    // reloads. The closing wait of 5 lets short-lived objects go before they are counted.
    const auto countsAfter = [this](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            Run("draw -45 -61 -45 -20 -70 -20\nwait 0.2\ndraw -45 -61 -45 -20 -70 -20\nwait 0.2\npress "
                "ReloadButton\nwait 0.3");
        }
        return Run("wait 5\nstate").At("counts");
    };
    // Three rounds serve as the baseline, so that whatever is made once and kept is already in the
    // counts. Twenty more rounds must add nothing to them.
    const Json counts = countsAfter(3);
    EXPECT_EQ(countsAfter(20), counts);
}

/// Twenty new strokes and twenty reloads of levels with ropes, pinned props and movers each set every object, and the
/// line of every rope, where the first reload did, and leave as many objects, bodies, joints, tweens and subscriptions.
TEST_F(LevelFlowTest, RedrawsAndReloadsLeaveTheSamePictureAndTheSameCounts) {
    using Picture = std::map<const LevelObjectData*, std::vector<Vector2>>;
    // Keys each object by its level record, not by the object itself, so that pictures from before
    // and after a reload can be compared. The first point is the object's position, followed by
    // the start of each line it has that is not empty.
    const auto picture = [] {
        Picture places;
        for (LevelObject* object : Levels().GetLevel()->LevelObjects()) {
            std::vector<Vector2>& points = places[object->CurrentData()];
            points.emplace_back(object->transform->Position());
            // A rope's line begins at its hook, and would begin at its load if the two were swapped.
            for (const LineRenderer* line : object->GetComponentsInChildren<LineRenderer>()) {
                if (!line->positions.empty()) points.emplace_back(line->positions.front());
            }
        }
        return places;
    };
    // Taken as play resumes after a reset, before anything has moved.
    Picture reset;
    LevelState previous = LevelState::None;
    Level::OnLevelStateChanged.Add(this, [&](LevelState state) {
        // Playing also follows FinishDrawing, when the level has already been running. Looking at
        // the previous state keeps just the entries into Playing that follow a stroke's reset or a
        // fresh load.
        if (state == LevelState::Playing &&
            (previous == LevelState::ReturnToInitial || previous == LevelState::Initialized)) {
            reset = picture();
            // The props that a reset cleared have left the register of live props.
            const auto& placed = Levels().GetLevel()->LevelObjects();
            EXPECT_EQ(GameServices::Instance()->LevelControllerService()->PhysicalObjects()->AllObjects().size(),
                      std::ranges::count_if(placed, [](const LevelObject* object) {
                          return dynamic_cast<const PhysicalLevelObject*>(object) != nullptr;
                      }));
        }
        previous = state;
    });
    // Clears the picture after comparing it. If the next stroke or reload took no new one, the
    // size check would then fail instead of passing on the old picture.
    const auto expectSame = [&](const Picture& first) {
        ASSERT_EQ(reset.size(), first.size());
        for (const auto& [record, points] : first) {
            ASSERT_TRUE(reset.contains(record));
            ASSERT_EQ(reset.at(record).size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_NEAR(glm::distance(reset.at(record)[i], points[i]), 0, 0.05f)
                    << "point " << i << " of the object placed at " << record->position.x << ", " << record->position.y;
            }
        }
        reset.clear();
    };

    for (const char* title : {"test_levels_machinery", "test_objects_rope"}) {
        SCOPED_TRACE(title);
        Play(title);
        const char* reload = "press ReloadButton\nuntil state Playing\nwait 1";
        Run(reload);
        // Moves the first picture out and leaves reset empty, for the same reason.
        const Picture first = std::exchange(reset, {});
        Json counts;
        for (int round = 0; round < 20; ++round) {
            // A stroke that hits nothing, so that the props swing as they were left.
            Run("draw -45 -61 -60 -61\nwait 1");
            expectSame(first);
            Run(reload);
            expectSame(first);
            // The first stroke fills the pools.
            if (round == 0) counts = Run("state").At("counts");
        }
        // These counts are taken at the same point of a round as the baseline, after the reload
        // and its wait of 1, so that they can be compared exactly.
        EXPECT_EQ(Run("state").At("counts"), counts);
    }
}

TEST_F(LevelFlowTest, TwoHundredLoadsAndTwoHundredRedrawsLeaveTheCountsWhereTheFirstFewDid) {
    constexpr auto title = "test_levels_machinery";
    Play(title);
    const auto countsAfterLoads = [&](int loads) {
        for (int i = 0; i < loads; ++i) {
            Levels().UnloadLevel();
            Levels().LoadLevelByTitle(GameMode::Draw, title);
        }
        return Run("wait 1\nstate").At("counts");
    };
    // The five loads before the baseline fill what is kept between loads, and the next 200 must
    // leave the counts as they are.
    const Json loaded = countsAfterLoads(5);
    EXPECT_EQ(countsAfterLoads(200), loaded);

    // The loads above never started play, and the strokes that follow need a level in play.
    Levels().PlayLevel();
    Run("until state Playing");
    const auto countsAfterRedraws = [&](int strokes) {
        for (int i = 0; i < strokes; ++i) Run("draw -45 -61 -60 -61\nwait 0.2");
        return Run("wait 1\nstate").At("counts");
    };
    const Json redrawn = countsAfterRedraws(5);
    EXPECT_EQ(countsAfterRedraws(200), redrawn);
}

TEST_F(LevelFlowTest, WithTheInkLimitOnAStrokeEndsWhereTheInkRunsOut) {
    // Play has no way to pass the switch for the ink limit, so the test boots by itself.
    Boot("--pref main_drw_tutorial=1 --ab isInfinityDrawingEnabled=false");
    Run("level Draw draw_001");
    LevelPathController& path = *GameServices::Instance()->LevelControllerService()->Path();
    ASSERT_TRUE(path.IsControllerEnabled());
    std::vector<float> drawn;
    path.OnPathChanged.Add(this, [&](float fraction) { drawn.push_back(fraction); });
    const float ink = GameServices::Instance()->LevelEnvironment()->Context()->pathDistance;
    const auto& shooter = dynamic_cast<const Shooter&>(Figure(LevelTargetType::Shooter));

    // Up past the sky and along it, over twice as far as the ink reaches.
    Run("draw -38 -41 -38 80 80 80");
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(std::ranges::is_sorted(drawn));
    // The fraction ends at exactly 1 even though the drawn distance may pass the allowance a
    // little.
    EXPECT_EQ(drawn.back(), 1);
    EXPECT_TRUE(path.IsPathDistanceLimit());
    // A point is taken every few units, so the last one may lie a little beyond the allowance.
    EXPECT_NEAR(shooter.DrawingPathDistance(), ink, 8);

    // A new stroke has the whole allowance again, and the stored solution fits within it.
    Run("solve");
    EXPECT_LT(shooter.DrawingPathDistance(), ink);
}

TEST_F(LevelFlowTest, LeavingABossDuringAStageChangeGivesTouchesBack) {
    Play("draw_001");
    // Loading the boss turns touches off before play has begun. Unloading at that moment must turn
    // them on again, or the next level would get no input.
    Levels().LoadLevelByTitle(GameMode::Draw, "test_targets_boss");
    EXPECT_FALSE(TouchManager::Instance()->IsEnabled());
    Levels().UnloadLevel();
    EXPECT_TRUE(TouchManager::Instance()->IsEnabled());
}

TEST_F(LevelFlowTest, ABossGoesThroughItsStagesAlsoAfterAReload) {
    Play("test_targets_boss");
    Run("press ReloadButton\nuntil state Unloaded\nsolve");
    // The journal was emptied by Play, so the two stage changes are counted over the whole run,
    // the reload included.
    EXPECT_EQ(std::ranges::count(Recorded(), "StageChanging"), 2);
}

TEST_F(LevelFlowTest, ABossIsPlayedOnlyWhenBossesAreOnAndNeverLeavesThePlayerStuck) {
    for (const bool areBossesOn : {true, false}) {
        // The JSON goes in as an argument because its braces would be read as replacement fields
        // within the format string.
        Boot(fmt::format("--ab isBossLevelsEnabled={} --ab abTestSublevelsReplaceData={}", areBossesOn,
                         R"([{"sublevelTargetName":"test_targets_boss"}])"));
        Run("until state Initialized");
        Levels().LoadLevel(GameMode::Draw, 0, false);
        // With bosses off, level 0 gives way to the bonus level of its chapter.
        EXPECT_EQ(Title(), areBossesOn ? "test_targets_boss" : "draw_0_bonus");
    }
}

TEST_F(LevelFlowTest, ABossWhoseChapterHasNoBonusLevelGivesWayToTheFirstSimpleLevel) {
    Boot();
    Run("until state Initialized");
    const auto order = [] { return GameServices::Instance()->LevelOrderService(); };
    // The first level becomes a boss, and the bonus levels of its chapter become simple ones.
    Json replace = Json::Parse(R"([{"sublevelIndexToReplace": 0, "sublevelTargetName": "test_targets_boss"}])");
    // The order is read in this first boot, before the replacements apply, to find where the bonus
    // levels of chapter 0 stand. The second boot then gets the finished list.
    for (int i = 0; i < order()->FindLevelsCount(GameMode::Draw); ++i) {
        const SublevelData sublevel = *order()->FindDataWithoutOverflowCheck(GameMode::Draw, i);
        if (sublevel.chapterIndex == 0 &&
            LevelsContainer::GetLevelType(GameMode::Draw, sublevel.nameId) == LevelType::Bonus)
            replace.Push(Json::MakeObject({{"sublevelIndexToReplace", i}, {"sublevelTargetName", "draw_002"}}));
    }
    // The boss entry is there from the start, so a size above 1 proves that a bonus level was
    // found and replaced.
    ASSERT_GT(replace.AsArray().size(), 1u);

    Boot(fmt::format("--pref main_drw_tutorial=1 --ab isBossLevelsEnabled=false --ab abTestSublevelsReplaceData={}",
                     replace.Dump()));
    Run("until state Initialized");
    ASSERT_FALSE(order()->FindData(GameMode::Draw, LevelType::Bonus, 0));
    Levels().UnloadLevel();
    Ui::UiScreenManager::Instance()->HideAll(true);
    Journal::Take();
    Levels().LoadLevel(GameMode::Draw, 0, false);
    // Kept in a variable because two checks need the same entries and taking them empties the
    // journal.
    const std::vector<std::string> logged = Recorded(JournalKind::Log);
    EXPECT_THAT(logged, Contains(testing::HasSubstr("Missing header loader")));
    EXPECT_THAT(logged, testing::Not(Contains("Trying load body for NULL Header"))) << "the loader itself gives way";
    EXPECT_EQ(Title(), LevelsContainer::GetFirstSimpleHeader(GameMode::Draw)->title);
    Levels().PlayLevel();
    Run("until state Playing\nsolve");
}

TEST_F(LevelFlowTest, AStageChangeEndsTheFlightLoop) {
    Play("test_targets_boss");
    Run("draw -45 -61 -45 -20 -45 60\nwait 0.1");
    const auto isLoopPlaying = [] {
        // A source may have no clip, so the clip is tested before its name is read.
        return std::ranges::any_of(Scene::Get().FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && source->clip && source->clip->Name() == "dart_flying_loop";
        });
    };
    // Makes sure that the loop was heard at all, since the check after the stage change would
    // otherwise pass on silence.
    ASSERT_TRUE(isLoopPlaying());
    // Raised by hand while the dart is in flight. No frame runs before the next check, so the
    // sound has to stop within the event.
    StageLevelTargetComponent::OnShouldChangeStage.Raise(1, &Figure(LevelTargetType::Boss));
    EXPECT_FALSE(isLoopPlaying());
}

TEST_F(LevelFlowTest, AFingerHintDismissedWhileItShowsStillStartsPlay) {
    // Boots without the tutorial preference, so that the finger hint shows up.
    Boot();
    driver->WaitUntil(
        [] {
            // The wait can begin before the screen manager exists, so it is looked up without
            // being required.
            const auto screens = Ui::UiScreenManager::InstanceIfExist();
            return screens && screens->IsScreenActive(ScreenType::TutorialFinger);
        },
        "no finger showed");
    ASSERT_EQ(Levels().GetLevel()->CurrentState(), LevelState::Initialized);
    // Hiding the hint must itself start play, as the state is checked with no frame in between.
    Ui::UiScreenManager::Instance()->HideScreenImmediately(ScreenType::TutorialFinger);
    EXPECT_EQ(Levels().GetLevel()->CurrentState(), LevelState::Playing);
}

TEST_F(LevelFlowTest, PlayGoesOnPastTheEndOfTheOrderIntoAShuffleThatARestartContinues) {
    Play("draw_001");
    const auto order = [] { return GameServices::Instance()->LevelOrderService(); };
    const int count = order()->FindLevelsCount(GameMode::Draw);
    // Gives the level ids of one pass through the order. With a count of 10, pass 0 covers the
    // indices 0 to 9 and pass 1 covers 10 to 19.
    const auto passAt = [&](int pass) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(order()->FindDataWithoutOverflowCheck(GameMode::Draw, pass * count + i)->nameId);
        return ids;
    };
    const std::vector<std::string> authored = passAt(0);
    // Index count is the first place past the end, so playing it begins the second pass and raises
    // the overflow count to 1.
    Levels().LoadLevel(GameMode::Draw, count, false);
    Levels().PlayLevel();
    Run("solve");
    EXPECT_EQ(order()->FindOverflowCount(GameMode::Draw, 0), 1);
    const std::vector<std::string> shuffled = passAt(1);
    EXPECT_NE(shuffled, authored);
    // The shuffle holds the same levels as the authored order, none lost or repeated beyond it,
    // just in another sequence.
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(authored));

    Boot();
    Run("until state Initialized");
    EXPECT_EQ(order()->FindOverflowCount(GameMode::Draw, 0), 1);
    EXPECT_EQ(passAt(1), shuffled);
    // A boss could be played by its chapter's bonus level instead.
    const auto common = std::ranges::find_if(shuffled.begin() + 1, shuffled.end(), [](const std::string& id) {
        return LevelsContainer::GetLevelType(GameMode::Draw, id) == LevelType::Simple;
    });
    // The place within the shuffle is added to a full pass: a level at place 3 is loaded by index
    // count + 3.
    Levels().LoadLevel(GameMode::Draw, count + static_cast<int>(common - shuffled.begin()), false);
    EXPECT_EQ(Title(), *common);
}

TEST_F(LevelFlowTest, EachKindOfPerfectCoolsDownByItself) {
    Play("test_levels_hostage");
    std::vector<PerfectType> received;
    PerfectsManager::OnPerfectReceived.Add(this,
                                           [&](PerfectType type, Vector3, LevelTarget*) { received.push_back(type); });
    const auto notify = [](PerfectType type, LevelTargetType figure = LevelTargetType::Enemy) {
        PerfectsManager::PerfectReceiveNotify(type, {}, &Figure(figure));
    };

    // A perfect on the hostage is not passed on, which is why Boom is missing from the result.
    notify(PerfectType::Boom, LevelTargetType::Hostage);
    notify(PerfectType::Headshot);
    // The second Headshot falls into the cooldown of the first and is dropped. Legshot right after
    // it gets through, and after 0.6 so does another Headshot.
    notify(PerfectType::Headshot);
    notify(PerfectType::Legshot);
    Run("wait 0.6");
    notify(PerfectType::Headshot);
    EXPECT_THAT(received, ElementsAre(PerfectType::Headshot, PerfectType::Legshot, PerfectType::Headshot));
}

}  // namespace
}  // namespace Inkvale
