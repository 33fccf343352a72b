/*
 * Boots the menu, opens the season's track screen and checks how its cells, lock line, bar and
 * level numbers look and behave in each situation. Open does the shared preparation in a fixed
 * order: start the season, leave its preview, add points, mark what they reach as already
 * animated, and then show the screen. The tests read cells through Cell, ask the season itself
 * through Season, and let time pass with Run. Two further tests boot the menu themselves and look
 * at the preview screen instead.
 */
#include <cmath>
#include <set>

#include "core/enums/CurrencyType.h"
#include "core/shop/SkinShops.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "events/seasonevent/ui/SeasonEventUi.h"
#include "events/seasonevent/ui/UiSeasonEventBar.h"
#include "events/seasonevent/ui/UiSeasonEventLockLine.h"
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"
#include "events/seasonevent/ui/UiSeasonEventScreen.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

using enum SeasonEventRewardType;
using State = SeasonEventCellState;

/// The season's screen, opened with its openings shown, on points for its third level.
class SeasonEventCellsTest : public MenuFixture {
protected:
    // Every test starts on the opened track. A fatal failure in here makes GoogleTest skip the
    // test body, so the tests do not check the screen again.
    void SetUp() override { Open(); }

    // The given options are appended to the fixed ones, so a test can add a setting such as the
    // language. A failed ASSERT leaves this function only, not the test that called it.
    void Open(const std::string& options = {}) {
        // A show counter of 1 makes this a later season, whose preview has a close button. The
        // script below presses that button, so without the counter it could not get back to the
        // menu.
        BootMenu(
            "--ab isSpinRouletteProposalAvailable=false --ab isMonopolyAvailable=false --pref mansion_forceshow=1 "
            "--pref season_event_show_counter=1 " +
            options);
        SetFinishedLevels(25);
        Season().AttemptStartProposal();
        Run("until screen SeasonEventPreview\nwait 1\npress CloseButton\nuntil screen MainMenu\nwait 1");
        Balances().AddCurrency(CurrencyType::SeasonEventPoints, 12);
        // Has to come after the points and before the screen is shown. Levels reached but not yet
        // marked would make the screen open on its reveal, with cells still waiting for their
        // opening.
        Season().MarkAllReachedRewardAnimated();
        Screens().ForceShowScreen(ScreenType::SeasonEventScreen);
        Run("wait 3");
        screen = Screens().LoadedScreen<UiSeasonEventScreen>(ScreenType::SeasonEventScreen);
        ASSERT_TRUE(screen);
        // Reading the events also clears them, so what a test counts later does not include the
        // boot and the opening.
        Events();
    }

    // Looked up anew on each call, so it still gives the running game's season after a test has
    // booted a second time.
    static SeasonEventProposeController& Season() { return *EventLookups::Season(*Game().ProposalService()); }
    // Reads the screen member at the moment of the call, so a cell taken before a reboot or a
    // reopening must be fetched again. Index 0 is the lowest row of the track.
    UiSeasonEventRewardElement& Cell(SeasonEventRewardType row, int index) { return *screen->Row(row).at(index); }
    // Asks for activity in the whole hierarchy: a child that is itself active but sits under a
    // hidden parent counts as not shown. The path must exist, as the found child is used directly.
    bool IsShown(UiSeasonEventRewardElement& cell, std::string_view child) {
        return cell.transform->Find(child)->sceneObject->IsActiveInHierarchy();
    }
    // Counts by the start of the name and regardless of whether the hint is active or faded, so a
    // second copy stacked on the first would be noticed even when it can't be seen.
    int CountHints(UiSeasonEventRewardElement& cell) {
        int count = 0;
        for (Transform* child : cell.transform->Find("Body")->Children())
            count += child->sceneObject->name.starts_with("LockedHint");
        return count;
    }

    Ref<UiSeasonEventScreen> screen;
};

// The three presses come at the start, 0.1 seconds later and 2 seconds after that, so they meet
// the hint both while it is fresh and later on. One hint object must be left after all of them.
TEST_F(SeasonEventCellsTest, ALockedCellShowsItsHintOnceAndRecordsNothing) {
    UiSeasonEventRewardElement& locked = Cell(Simple, 1);
    ASSERT_EQ(locked.CurrentState(), State::ReachedCanNotClaim);
    // Raises the button's click directly, without a pointer, so this part tests the cell's answer
    // and not whether a finger could hit it.
    locked.ReceiveButton()->OnClick.Raise();
    Run("wait 0.1");
    locked.ReceiveButton()->OnClick.Raise();
    Run("wait 2");
    locked.ReceiveButton()->OnClick.Raise();
    EXPECT_EQ(CountHints(locked), 1);
    EXPECT_FALSE(Season().IsRewardClaimed(Simple, 1));

    // Claimed in turn, the one below opens it.
    Cell(Simple, 0).ReceiveButton()->OnClick.Raise();
    Run("wait 0.5");
    // The states move up by one: index 0 goes from ready to claimed, and index 1 from waiting to
    // ready, without a new opening of the screen.
    EXPECT_EQ(Cell(Simple, 0).CurrentState(), State::Claimed);
    EXPECT_EQ(locked.CurrentState(), State::ReadyToClaim);
    Cell(Simple, 0).ReceiveButton()->OnClick.Raise();
    // The second press landed on a cell that is already claimed. It must not carry on up the row
    // and claim something there.
    EXPECT_FALSE(Season().IsRewardClaimed(Simple, 2));
}

// Compares three cells of a row by their background: index 0 can be claimed, index 1 is reached
// but waits for it, and the last is not reached. The waiting one must differ from both others.
TEST_F(SeasonEventCellsTest, AReachedCellThatWaitsLooksNeitherLockedNorReady) {
    const auto back = [&](SeasonEventRewardType row, int index) {
        // A missing sprite is turned into the word none, so that it can be compared like a path
        // instead of being dereferenced.
        const Sprite* sprite = Cell(row, index).transform->Find("Body/Back")->GetComponent<Image>()->sprite.Get();
        return sprite ? sprite->Path() : std::string("none");
    };
    for (const SeasonEventRewardType row : {Simple, Pass}) {
        SCOPED_TRACE(EnumName(row));
        const int last = static_cast<int>(screen->Row(row).size()) - 1;
        // The two rows may use different waiting states, one of them for claims by ad, and either
        // one is accepted here.
        ASSERT_THAT(Cell(row, 1).CurrentState(),
                    testing::AnyOf(State::ReachedCanNotClaim, State::ReachedCanNotClaimForAds));
        ASSERT_EQ(Cell(row, last).CurrentState(), State::NotReached);
        EXPECT_NE(back(row, 1), back(row, last));
        EXPECT_NE(back(row, 1), back(row, 0));
        EXPECT_TRUE(IsShown(Cell(row, 1), "Body/Plank/PlankWait"));
        // The padlock of a waiting cell is faded out through its group rather than judged by being
        // active, so its alpha has to be exactly zero.
        EXPECT_EQ(Cell(row, 1).transform->Find("Body/Lock")->GetComponent<CanvasGroup>()->alpha, 0.0f);
    }
}

// Goes through a real tap, unlike the tests that raise the click, so it also shows that nothing in
// front of the cell takes the finger. The hint is then checked for text, layout and drawing order.
TEST_F(SeasonEventCellsTest, ATapOnAWaitingCellShowsItsHintAtOnceInWordsAndInFrontOfTheRowAbove) {
    const struct {
        const char* language;
        const char* words;
    } cases[] = {{"English", "CLAIM THE ONE BELOW FIRST"}, {"German", "HOL ZUERST DAS DARUNTER"}};
    for (const auto& [language, words] : cases) {
        SCOPED_TRACE(language);
        // English runs on the screen that SetUp opened. Another language needs a new player and a
        // new boot, after which Open has replaced the screen, so the cell is fetched below this
        // point.
        if (language != std::string_view("English")) {
            BootNewPlayer();
            Open(std::string("--pref language=") + language);
        }
        UiSeasonEventRewardElement& waiting = Cell(Simple, 1);
        ASSERT_EQ(waiting.CurrentState(), State::ReachedCanNotClaim);
        // A finger on the cell, as the player's: the screen counts pixels from its bottom and the finger from its top.
        const Vector2 centre = Layout::OnScreen(*waiting.ReceiveButton()->transform).Center();
        // Subtracting from the height turns the axis over: on a screen 1000 pixels high, a centre
        // 300 above the bottom is tapped at 700 from the top.
        Run(fmt::format("tap {} {}\nwait 0.1", std::lround(centre.x), std::lround(Screen::Height() - centre.y)));
        ASSERT_EQ(CountHints(waiting), 1);
        // The assertion on the count above guarantees that the loop finds exactly one match, so
        // the pointer is set before it is used.
        Transform* hint = nullptr;
        for (Transform* child : waiting.transform->Find("Body")->Children())
            if (child->sceneObject->name.starts_with("LockedHint")) hint = child;
        EXPECT_GT(hint->GetComponent<CanvasGroup>()->alpha, 0.9f);
        EXPECT_EQ(hint->Find("Label")->GetComponent<UiText>()->Text(), words);
        const Rect label = Layout::DrawnBounds<UiText>(*hint, "Label");
        EXPECT_TRUE(Layout::Inside(label, Layout::WorldRect(*hint)));
        EXPECT_TRUE(Layout::Apart(label, Layout::DrawnBounds(*hint, "Icon")));
        // Rows grow upwards, so the cells at index 2 are the neighbours that a hint rising from
        // index 1 would run into. Its canvas must be in front of theirs in the free row and in the
        // pass row alike.
        const Canvas* drawnBy = Canvas::Of(*hint);
        ASSERT_NE(drawnBy, nullptr);
        EXPECT_TRUE(drawnBy->IsInFrontOf(*Canvas::Of(*Cell(Simple, 2).transform)));
        EXPECT_TRUE(drawnBy->IsInFrontOf(*Canvas::Of(*Cell(Pass, 2).transform)));
        // Long enough to be read.
        Run("wait 0.7");
        // About 0.8 seconds after the tap, 0.1 from the first wait and 0.7 from the second, the
        // hint must still be more than half visible.
        EXPECT_GT(hint->GetComponent<CanvasGroup>()->alpha, 0.5f);
        EXPECT_FALSE(Season().IsRewardClaimed(Simple, 1));
    }
}

// First sets the state the cell already has, with both values of the second argument, and then a
// different one. Effects may start only on the real change.
TEST_F(SeasonEventCellsTest, TheSameStateAgainRestartsNoEffectAndTheOutlineIsThatLabelsOwn) {
    UiSeasonEventRewardElement& pass = Cell(Pass, 0);
    ASSERT_EQ(pass.CurrentState(), State::CanClaimForAds);
    pass.SetState(State::CanClaimForAds, false);
    pass.SetState(State::CanClaimForAds, true);
    Run("wait 0.2");
    EXPECT_EQ(CountEvents({"FxGUISeasonEventBestRewardShine"}), 0);
    pass.SetState(State::ReachedCanNotClaimForAds, false);
    Run("wait 0.2");
    // Taken once and kept, because a second reading would return only later events. Both counts
    // below look through this same list.
    const Json::Array seen = Events();
    const auto count = [&](std::string_view name) {
        return std::ranges::count_if(seen, [&](const Json& event) { return event.At("name") == Json(name); });
    };
    EXPECT_EQ(count("FxGUISeasonPassActiveRewardBackShine"), 0);
    EXPECT_EQ(count("FxGUISeasonPassRewardBackShine"), 1);

    const SeasonEventVisualSettings& visual = Season().VisualSettings();
    // Held by reference, so the style read here is what the label has after the last change of
    // state, not a copy from before it.
    const auto& text = *pass.transform->Find("Body/Text")->GetComponent<UiText>();
    EXPECT_EQ(text.Style().outlineColor,
              SeasonEventUi::ToOutlineColor(visual.GetRewardTextOutlineColor(Pass, State::ReachedCanNotClaimForAds)));
    const auto& ready = *Cell(Simple, 0).transform->Find("Body/Text")->GetComponent<UiText>();
    EXPECT_EQ(ready.Style().outlineColor,
              SeasonEventUi::ToOutlineColor(visual.GetRewardTextOutlineColor(Simple, State::ReadyToClaim)));
    // If the labels shared one style, the colour written last would show up in both. Two different
    // colours at the same time show that each label keeps its own.
    EXPECT_NE(ready.Style().outlineColor, text.Style().outlineColor);
}

// Changes are made on the season first and brought to the cells by RefreshElementsState, so each
// mark is followed by a refresh before anything is checked.
TEST_F(SeasonEventCellsTest, ThePrizeHidesItsBodyOnceClaimedAndTheBonusShowsOnlyThen) {
    UiSeasonEventRewardElement& bonus = Cell(Bonus, 0);
    UiSeasonEventRewardElement& main = Cell(Main, 0);
    // Together with the 12 from Open this makes 92 points, enough to put the main prize within
    // reach.
    Balances().AddCurrency(CurrencyType::SeasonEventPoints, 80);
    Season().MarkAllReachedRewardAnimated();
    screen->RefreshElementsState(true);
    EXPECT_FALSE(bonus.sceneObject->IsActiveSelf());
    EXPECT_TRUE(IsShown(main, "Body"));
    Season().MarkMainRewardReceived();
    screen->RefreshElementsState(true);
    EXPECT_FALSE(IsShown(main, "Body"));
    EXPECT_TRUE(bonus.sceneObject->IsActiveSelf());
    // The counterpart to the prize: an ordinary cell that has been claimed keeps its body on show,
    // so hiding it belongs to the main prize alone among the cells checked here.
    Season().MarkRewardReceived(Pass, 0);
    screen->RefreshElementsState(true);
    EXPECT_EQ(Cell(Pass, 0).CurrentState(), State::Claimed);
    EXPECT_TRUE(IsShown(Cell(Pass, 0), "Body"));
}

TEST_F(SeasonEventCellsTest, TheLockLineCountsRowsFromTheBottomAndTheBarSettlesWithoutAGain) {
    // Position 1 is one row height plus the offset, so taking the offset away leaves the height.
    // With a height of 100 and an offset of 10, position 1 is 110 and position 3 is 310.
    const float row = screen->LockLine()->CalculateTargetPositionY(1) - UiSeasonEventScreen::LockLineTopOffset;
    EXPECT_GT(row, 0.0f);
    // Position 0 does not follow that formula. With an offset of 10 it is -12, where the formula
    // would give 10.
    EXPECT_FLOAT_EQ(screen->LockLine()->CalculateTargetPositionY(0), -1.2f * UiSeasonEventScreen::LockLineTopOffset);
    EXPECT_FLOAT_EQ(screen->LockLine()->CalculateTargetPositionY(3), 3 * row + UiSeasonEventScreen::LockLineTopOffset);
    // Below the third row, which is reached: the line stands at the first one that is not.
    EXPECT_FLOAT_EQ(screen->LockLine()->PositionY(), screen->LockLine()->CalculateTargetPositionY(3));

    int filled = 0;
    int settled = 0;
    // Sets both counters back, plays from one amount of points to another and waits until it is
    // over. The callbacks write to the two local counters by reference, so no animation may
    // outlive this test.
    const auto play = [&](float from, float to) {
        filled = settled = 0;
        screen->Bar()->PlayAnimation(from, to, {screen.Get(), [&] { ++filled; }}, {screen.Get(), [&] { ++settled; }});
        Run("wait 3");
    };
    play(15, 15);
    EXPECT_EQ(std::make_pair(filled, settled), std::make_pair(0, 1));
    // The numbers fit a lap of six points: 15 is two full laps and three points, which leaves the
    // bar half full.
    EXPECT_FLOAT_EQ(screen->Bar()->FillAmount(), 0.5f);
    // Points spent on the bonus: the end lies below the start, and nothing fills.
    play(30, 15);
    EXPECT_EQ(std::make_pair(filled, settled), std::make_pair(0, 1));
    // A gain over two laps fills the first, and calls back as the lap that holds the newest level starts.
    play(3, 15);
    // From 3 to 15 the bar passes both 6 and 12, yet the fill callback comes once, and the
    // settling callback once at the end.
    EXPECT_EQ(std::make_pair(filled, settled), std::make_pair(1, 1));
    EXPECT_FLOAT_EQ(screen->Bar()->FillAmount(), 0.5f);
    // The end of the last play is kept in the season as the amount that has been shown, which is
    // where a later showing can start from.
    EXPECT_EQ(Season().PointsCountOnPreviousShow, 15.0f);
}

// Sorts every free and pass cell by the side of the line it stands on, and then expects a visible
// padlock above the line and none below it.
TEST_F(SeasonEventCellsTest, TheLockLineRunsBetweenRowsAndOnlyTheRowsItCoversShowAPadlock) {
    const Transform& line = *screen->transform->Find("Track/Viewport/Content/LockArea/Line");
    const Rect dash = Layout::WorldRect(line, "Dash");
    const float lineAt = dash.Center().y;
    // Anything of the cell that draws the padlock, and can be seen.
    const auto showsPadlock = [](UiSeasonEventRewardElement& cell) {
        // Looks through all images under the cell instead of one known child, so a padlock drawn
        // by another part of the cell is found as well. One with zero alpha counts as absent.
        for (const Image* image : cell.transform->GetComponentsInChildren<Image>()) {
            if (image->sprite && image->sprite->Path() == "ui/icons/lock" &&
                CanvasGroup::AlphaAt(*image->transform) > 0)
                return true;
        }
        return false;
    };
    int covered = 0;
    int reached = 0;
    for (const SeasonEventRewardType row : {Simple, Pass}) {
        for (std::size_t index = 0; index < screen->Row(row).size(); ++index) {
            SCOPED_TRACE(testing::Message() << (row == Simple ? "free " : "pass ") << index);
            UiSeasonEventRewardElement& cell = Cell(row, static_cast<int>(index));
            const Rect rect = Layout::WorldRect(*cell.transform);
            EXPECT_TRUE(Layout::Apart(dash, rect));
            // A larger y is higher up. The dash may not touch any cell, so a cell is either wholly
            // above it or wholly below.
            if (rect.y > lineAt) {
                ++covered;
                EXPECT_TRUE(showsPadlock(cell));
            } else {
                ++reached;
                EXPECT_FALSE(showsPadlock(cell));
                // None is claimed yet: each wears the reached plank, ready to claim or waiting for an earlier one.
                EXPECT_GT(CanvasGroup::AlphaAt(*cell.transform->Find("Body/Plank")), 0.0f)
                    << "state " << static_cast<int>(cell.CurrentState());
            }
        }
    }
    // Three rows of each are reached: the first to claim and two that wait for it.
    EXPECT_EQ(reached, 6);
    // Keeps the padlock check from passing on nothing: if no cell were above the line, that branch
    // would not have run at all.
    EXPECT_GT(covered, 0);
}

TEST_F(SeasonEventCellsTest, TheFirstLevelShowsTheStarAndTheLastHasNoRail) {
    Transform& levels = *screen->transform->Find("Track/Viewport/Content/Levels");
    ASSERT_EQ(levels.Children().size(), 10u);
    // Made first each, the last level stands first.
    Transform& first = *levels.Children().back();
    // Children run from the newest to the oldest, so front is the top level and back is the
    // lowest.
    Transform& last = *levels.Children().front();
    EXPECT_TRUE(first.Find("Star")->sceneObject->IsActiveSelf());
    EXPECT_FALSE(first.Find("Number")->sceneObject->IsActiveSelf());
    EXPECT_TRUE(first.Find("Rail")->sceneObject->IsActiveSelf());
    // Ten levels are counted from 0, so the last is 9. The lowest shows its star where the others
    // have a number.
    EXPECT_EQ(last.Find("Number")->GetComponent<UiText>()->Text(), "9");
    EXPECT_FALSE(last.Find("Rail")->sceneObject->IsActiveSelf());
}

// Compares the track's scene objects by identity before closing and after reopening. Equal sets
// mean that nothing was built anew and nothing was lost on the way.
TEST_F(SeasonEventCellsTest, ClosingTheTrackGivesItsCellsAndLevelsBackAndTheNextOpeningTakesTheSameOnes) {
    // Captures the screen member by reference, so the same lambda collects from the new screen
    // once the member has been set again.
    const auto objects = [&] {
        std::set<SceneObject*> all;
        for (const SeasonEventRewardType row : {Simple, Pass, Main, Bonus}) {
            for (const Ref<UiSeasonEventRewardElement>& cell : screen->Row(row)) all.insert(cell->sceneObject);
        }
        for (Transform* level : screen->transform->Find("Track/Viewport/Content/Levels")->Children())
            all.insert(level->sceneObject);
        return all;
    };
    const std::set<SceneObject*> before = objects();
    // The ten levels alone would not pass this, so cells are certain to be among the objects.
    ASSERT_GT(before.size(), 10u);
    // The set holds plain pointers, which can't tell whether an object still exists. These
    // references are what the loop after the closing asks.
    std::vector<Ref<SceneObject>> held(before.begin(), before.end());

    // The screen goes with its closing; what it made waits in the pools.
    Run("press CloseButton\nuntil screen MainMenu\nwait 1");
    for (const Ref<SceneObject>& object : held) {
        ASSERT_TRUE(object);
        EXPECT_FALSE(object->IsActiveSelf());
    }

    Screens().ForceShowScreen(ScreenType::SeasonEventScreen);
    Run("wait 3");
    screen = Screens().LoadedScreen<UiSeasonEventScreen>(ScreenType::SeasonEventScreen);
    ASSERT_TRUE(screen);
    EXPECT_EQ(objects(), before);
}

}  // namespace
}  // namespace Inkvale

namespace Inkvale {
namespace {

using SeasonEventPreviewTest = MenuFixture;

// The prize shown depends on whether the player owns the pet. The preview is looked at once before
// the pet is opened and once after, in the same season.
TEST_F(SeasonEventPreviewTest, ThePreviewShowsThePrizePetOrTheGemsOnceThePetIsOwned) {
    BootMenu("--ab isSpinRouletteProposalAvailable=false");
    SetFinishedLevels(25);
    SeasonEventProposeController& season = *EventLookups::Season(*Game().ProposalService());
    season.AttemptStartProposal();
    Run("until screen SeasonEventPreview\nwait 1");
    // Fetches the loaded preview on each call, because it is shown a second time further down.
    const auto isShown = [](std::string_view child) {
        const Ref<AnimatorScreen> preview = Screens().LoadedScreen(ScreenType::SeasonEventPreview);
        return preview->transform->Find(child)->sceneObject->IsActiveSelf();
    };
    ASSERT_EQ(season.PetMainRewardType(), PetSkinType::PartyCat);
    EXPECT_TRUE(isShown("Panel/Prize/Pet"));
    EXPECT_FALSE(isShown("Panel/Prize/Gems"));
    EXPECT_FALSE(season.ShouldShowPreviewScreen());
    // The first season's preview is left only into the season.
    EXPECT_FALSE(CanPress("CloseButton"));

    Shops().PetSkins()->Open(PetSkinType::PartyCat, "test");
    EXPECT_FALSE(season.IsPetMainReward());
    // Forced, since the season has just said that its preview is no longer due.
    Screens().ForceShowScreen(ScreenType::SeasonEventPreview);
    Run("wait 1");
    EXPECT_FALSE(isShown("Panel/Prize/Pet"));
    EXPECT_TRUE(isShown("Panel/Prize/Gems"));
    Run("press PlayButton\nuntil screen SeasonEventScreen");
}

// The close button exists in a later season only, so this is the layout in which it could collide
// with the ribbon or the timer.
TEST_F(SeasonEventPreviewTest, ALaterSeasonsPreviewKeepsItsCloseButtonAndItsPetClearOfTheRibbonAndTheTimer) {
    // A second season, whose preview can be closed, with a pet to win.
    BootMenu("--ab isSpinRouletteProposalAvailable=false --pref season_event_show_counter=1");
    SetFinishedLevels(25);
    EventLookups::Season(*Game().ProposalService())->AttemptStartProposal();
    Run("until screen SeasonEventPreview\nwait 1.5");
    const Ref<AnimatorScreen> preview = Screens().LoadedScreen(ScreenType::SeasonEventPreview);
    ASSERT_TRUE(preview);
    const Transform& panel = *preview->transform->Find("Panel");
    const Rect close = Layout::WorldRect(panel, "CloseButton");
    const Rect timer = Layout::WorldRect(panel, "Timer");
    EXPECT_TRUE(Layout::Apart(close, Layout::DrawnBounds(panel, "Ribbon")));
    EXPECT_TRUE(Layout::Apart(close, timer));
    // The pet is measured by what it draws rather than by its rectangle, as a drawing may reach
    // beyond the rectangle it hangs on.
    const Rect pet = Layout::DrawnBounds(panel, "Prize/Pet");
    EXPECT_TRUE(Layout::Apart(pet, timer));
    EXPECT_TRUE(Layout::Apart(pet, Layout::DrawnBounds<UiText>(panel, "Banner")));
    EXPECT_TRUE(CanPress("CloseButton"));
}

}  // namespace
}  // namespace Inkvale
