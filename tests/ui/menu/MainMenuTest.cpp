/*
 * Drives the game's main menu through short command scripts and checks what the player would meet
 * there: forced openings, announcers, chapter dots, pets, mode buttons and the layout of the event
 * entries. The first tests put hand-made steps and widgets into the menu's own classes, so that
 * the order of calls can be read from counters and strings. The later ones boot a player, bring
 * the game to a known state and compare rectangles. DrawnPieces and DrawnOnScreen turn interface
 * graphics and skeletons into named screen boxes, which the layout checks then hold against one
 * another, once for each shape of screen.
 */
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ScreenType.h"
#include "core/skins/PetSkinType.h"
#include "core/utils/PressButtonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/data/Attachment.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionProposeController.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "gameflow/proposal/liveops/IProposalController.h"
#include "gameflow/proposal/widgets/IProposeSequenceElement.h"
#include "gameflow/proposal/widgets/UiProposal.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/camera/IngameCamera.h"
#include "pets/actor/PetSkinLink.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/tutorial/TutorialManager.h"
#include "shooting/shooter/Shooter.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"
#include "ui/menu/announcer/IProposeAnnouncerOwner.h"
#include "ui/menu/main/MainMenuBehaviour.h"
#include "ui/menu/main/MainMenuCombinedCollectionBehaviour.h"
#include "ui/menu/main/ModeButton.h"
#include "ui/menu/main/ProposeSequence.h"
#include "ui/menu/main/UiMainMenuScreen.h"
#include "ui/menu/main/UiModeProgress.h"

namespace Inkvale {

namespace {

using MainMenu = MenuFixture;

/// A step that is done only when the test says so.
struct ManualStep : Object, IProposeSequenceElement {
    // Counts the start and raises nothing, so the sequence can move on only when the test raises
    // OnCompleteSequenceElement itself.
    void StartSequenceElementExecution(ProposeSequence*) override { ++starts; }
    // Dropping the handlers cuts a stopped step off from its sequence: a completion raised
    // afterwards reaches nobody.
    void StopSequenceElementExecution() override { OnCompleteSequenceElement.Clear(); }

    int starts = 0;
};

/// A widget that only notes how it was forced on the player.
struct TestWidget : UiProposal {
    void Initialize() override {}
    void Deinitialize() override {}
    bool CanForcePropose() const override { return canForce; }
    // Appends instead of assigning, so a widget forced twice would read "ownown" and fail the
    // exact comparisons below.
    void ForceProposeWithMenuShow() override { forced += "own"; }
    bool CanForceProposeLiveOpsEvent() const override { return canForceEvent; }
    void ForceProposeEventWithMenuShow() override { forced += "event"; }

    // The return type carries its namespace because inside this class the method of the same name
    // hides the type.
    Inkvale::IProposalController* IProposalController() const override { return nullptr; }
    bool ShouldDestroyTutorialCanvasAfterClick() const override { return true; }
    PressButtonUtility::Data PressButtonData() const override { return {}; }
    void OnClickOpenButton(bool) override {}

    bool canForce = false;
    bool canForceEvent = false;
    std::string forced;
};

// Traces a sequence of two steps as pairs of counters. After Play the starts are (1, 0);
// completing the first step starts the second while completions stay at 0; completing the second
// ends the sequence with one completion.
TEST_F(MainMenu, ASequenceWaitsForEachStepAndCompletesOnce) {
    BootMenu();
    ProposeSequence sequence;
    ManualStep first, second;
    int completions = 0;
    sequence.OnComplete.Add(&first, [&] { ++completions; });
    sequence.Append(&first);
    sequence.Append(&second);

    sequence.Play();
    EXPECT_EQ(std::pair(first.starts, second.starts), std::pair(1, 0));
    first.OnCompleteSequenceElement.Raise();
    EXPECT_EQ(std::pair(second.starts, completions), std::pair(1, 0));
    second.OnCompleteSequenceElement.Raise();
    EXPECT_FALSE(sequence.IsPlaying());
    // Both steps are done by now. Playing the finished sequence again must not report completion a
    // second time, so the count below stays at 1.
    sequence.Play();
    EXPECT_EQ(completions, 1);
}

// Builds a second layout beside the one the menu already has and feeds it three widgets, then
// reads from their strings who was forced and in which order. The lock taken by a forced opening
// is checked as well: it holds back further requests until it is released.
TEST_F(MainMenu, OnlyTheFirstWidgetThatCanForcesItselfAndEventsComeLast) {
    BootMenu();
    const auto menu = Screens().LoadedScreen<UiMainMenuScreen>(ScreenType::MainMenu);
    EXPECT_FALSE(menu->CurrentBehaviour()->IsAnyForceProposeActive());

    MainMenuCombinedCollectionBehaviour::Data data;
    data.rootObject = SceneObject::Create("Layout");
    std::vector<Ref<TestWidget>> widgets;
    // emplace_back returns the stored reference, so the same widget goes into both lists and the
    // index in `widgets` is also its place in the layout's order.
    for (int i = 0; i < 3; ++i)
        data.uiProposals.push_back(widgets.emplace_back(data.rootObject->AddComponent<TestWidget>()));
    // Widget 0 can force only its event, widgets 1 and 2 only themselves. Although widget 0 stands
    // first in the list, its event has to wait behind the widgets' own openings.
    widgets[0]->canForceEvent = widgets[1]->canForce = widgets[2]->canForce = true;
    const auto layout = Make<MainMenuCombinedCollectionBehaviour>(data, menu);
    // Joins the three strings with commas, so ",own," means that the middle widget alone was
    // forced, and once.
    const auto forced = [&] { return widgets[0]->forced + "," + widgets[1]->forced + "," + widgets[2]->forced; };

    EXPECT_FALSE(menu->OnShow.HasHandlers()) << "the shown menu's layout has taken its announcers";
    // The qualified name runs the base class's Enable itself, passing by any override in the
    // combined layout. It is what puts the layout's handler on OnShow, as the checks before and
    // after it show.
    layout->MainMenuBehaviour::Enable();
    EXPECT_TRUE(menu->OnShow.HasHandlers());
    menu->OnShow.Raise();
    EXPECT_FALSE(menu->OnShow.HasHandlers()) << "the announcers are handed out once";
    Run("wait 0.1");
    EXPECT_EQ(forced(), ",own,");

    // With both own openings switched off, widget 0's event is the one candidate left. The request
    // that follows must still change nothing, because the lock from widget 1 has not been
    // released.
    widgets[1]->canForce = widgets[2]->canForce = false;
    UiProposal::OnShouldForcePropose.Raise();
    EXPECT_EQ(forced(), ",own,") << "the lock is still held";
    // Raising false releases the lock. The same request that was ignored a moment ago now gets
    // through to widget 0's event.
    UiProposal::OnShouldSetLockedProposals.Raise(false);
    UiProposal::OnShouldForcePropose.Raise();
    EXPECT_EQ(forced(), "event,own,");
    layout->Deinitialize();
}

/// A widget with an announcer, that writes down when it was handed it.
struct AnnouncingWidget : TestWidget, IProposeAnnouncerOwner {
    // Writes into a log that the widgets share, so the order in which several of them were handed
    // their announcers can be read from one string.
    void InitializeAnnouncer() override { *log += name; }
    bool IsAnnouncedFirst() const override { return isFirst; }

    // Must be set before the layout is shown: InitializeAnnouncer dereferences it without a check.
    std::string* log = nullptr;
    std::string name;
    bool isFirst = false;
};

TEST_F(MainMenu, TheAnnouncersAreHandedOutOnceTheShowHasEndedTheLeaguesFirst) {
    BootMenu();
    const auto menu = Screens().LoadedScreen<UiMainMenuScreen>(ScreenType::MainMenu);
    MainMenuCombinedCollectionBehaviour::Data data;
    data.rootObject = SceneObject::Create("Layout");
    std::string log;
    // A plain widget without an announcer goes in first; the layout has to pass over it and still
    // reach the two behind it.
    data.uiProposals.push_back(data.rootObject->AddComponent<TestWidget>());
    // The season is added before the league, but only the league asks to be first. The expected
    // log is therefore the reverse of the order of adding.
    for (const auto& [name, isFirst] : {std::pair("season", false), std::pair("league", true)}) {
        const Ref<AnnouncingWidget> widget = data.rootObject->AddComponent<AnnouncingWidget>();
        widget->log = &log;
        // The trailing space keeps the names apart in the log, which is why the expected text ends
        // with one.
        widget->name = std::string(name) + " ";
        widget->isFirst = isFirst;
        data.uiProposals.push_back(widget);
    }
    const auto layout = Make<MainMenuCombinedCollectionBehaviour>(data, menu);
    layout->MainMenuBehaviour::Enable();
    EXPECT_EQ(log, "") << "not before the show has ended";
    menu->OnShow.Raise();
    // A second show must hand out nothing more, otherwise the log would hold the names twice.
    menu->OnShow.Raise();
    EXPECT_EQ(log, "league season ");
    layout->Deinitialize();
}

// Reads the chapter's progress as one letter per dot: 'd' for done, 'c' for current, '.' for still
// to come. The expected rows follow chapters of five levels: 7 finished is one chapter and two
// levels, so two dots are done and the third is current; 10 finished starts a chapter afresh; 14
// finished leaves its bonus level current.
TEST_F(MainMenu, ShowsTheLevelItsPlaceInTheChapterAndNoUnownedPet) {
    BootMenu("--ab petsServiceSettings.tutorialType=0");
    // Selects a pet that nothing in this test opens for the player. By the end the menu must have
    // put the choice back to none.
    Player().SetCurrentPetSkin(PetSkinType::RubberDuck);
    for (const auto& [finished, expected] : {std::pair(7, "ddc.."), std::pair(10, "c...."), std::pair(14, "ddddc")}) {
        SetFinishedLevels(finished);
        const Ref<AnimatorScreen> menu = Screens().ForceShowScreen(ScreenType::MainMenu);
        Run("wait 1");
        EXPECT_TRUE(Shows("LEVEL " + std::to_string(finished + 1)));

        std::string dots;
        for (const char* name : {"Level1", "Level2", "Level3", "Level4", "Bonus"}) {
            const Ref<Transform> dot = menu->GetComponentInChildren<UiModeProgress>()->transform->Find(name);
            const Color color = dot->GetComponent<Image>()->color;
            // Size is asked before colour: the current dot is known by being enlarged, whatever
            // its tint. Among the others, more green than red counts as done.
            dots += dot->LocalScale().x > 1 ? 'c' : color.g > color.r ? 'd' : '.';
        }
        EXPECT_EQ(dots, expected);
    }
    EXPECT_EQ(Player().CurrentPetSkin(), PetSkinType::None);
}

TEST_F(MainMenu, GrantsTheFirstPetToAPlayerWhoIsPastItsLevel) {
    // Thirty finished levels would also start the spin-off event and the league, which open themselves over the menu.
    BootMenu(
        "--ab petsServiceSettings.tutorialType=1 --ab isBoltreachSpinOffAvailable=false "
        "--pref ua_ab_test_mechanic_LeagueProposeController=0");
    SetFinishedLevels(30);
    // The mansion and the dice board, due at 30 levels, have had their forced turns.
    EventLookups::Mansion(*Game().ProposalService())->MarkForceProposed();
    EventLookups::DiceBoard(*Game().ProposalService())->AttemptStartProposal();
    EventLookups::DiceBoard(*Game().ProposalService())->MarkForceProposed();
    // The levels and the events' marks were set after the boot, so the menu is shown anew to act
    // on them.
    Screens().ForceShowScreen(ScreenType::MainMenu);
    Run("until screen MainMenu");
    EXPECT_NE(Player().CurrentPetSkin(), PetSkinType::None);
    Run("press OutfitsButton\nuntil screen OutfitsSkinScreen");
}

TEST_F(MainMenu, OpensAPetLessonThatIsDue) {
    BootMenu("--ab petsServiceSettings.tutorialType=2");
    TutorialManager::CompleteTutorial(TutorialType::PetLeagueTrial);
    // The tutorial was completed while the menu was already up; showing it again is what gives the
    // due lesson its chance to open.
    Screens().ForceShowScreen(ScreenType::MainMenu);
    Run("until screen PetsPreviewScreen");
}

// Walks the same round of screens again and again and compares the counts that the game reports
// about itself. Anything a round creates and forgets would make the last count differ from the
// first one measured.
TEST_F(MainMenu, RoundsThroughItsScreensLeaveNothingBehind) {
    BootMenu();
    const auto round = [&] {
        // The long wait at the end lets what the round set going run out, so that the counts are
        // taken of a menu at rest.
        Run("press SettingsButton\nuntil screen Settings\npress CloseButton\nwait 1\n"
            "press OutfitsButton\nuntil screen OutfitsSkinScreen\npress PetsTab\nwait 0.5\npress WeaponsTab\nwait 0.5\n"
            "press BackButton\nuntil screen MainMenu\nwait 8");
        return Run("state").At("counts");
    };
    // Whatever is set up on first use, or after the first pause between ads, is there by then.
    for (int i = 0; i < 6; ++i) round();
    const Json first = round();
    // Six rounds to warm up, one measured, these twelve and the one compared below make twenty.
    for (int i = 0; i < 12; ++i) round();
    EXPECT_EQ(round(), first) << "after twenty rounds";
    // Equal counts alone would also hold for a menu whose animations had all stopped, so some
    // tweens must still be running.
    EXPECT_GE(Tweens::Count(), 2u) << "the current dot still pulses";
    Run("press PlayButton\nuntil state Playing");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MainMenu));
}

// Takes the text "100%" as the sign of the lock: shown while the button is held locked, gone once
// the unlock animation has run. After that a press must reach the click handler exactly once.
TEST_F(MainMenu, AModeButtonHeldLockedOpensWithItsAnimation) {
    BootMenu();
    // Hangs a fresh button on the first active screen, so a screen must already be up, which
    // BootMenu sees to.
    const auto button = Instantiate("templates/ui/menu/ModeButton", Screens().ActiveScreens()[0]->transform)
                            ->GetComponent<ModeButton>();
    button->Initialize();
    button->SetButtonLocked(true);
    EXPECT_TRUE(Shows("100%"));

    button->PlayUnlockAnimation();
    Run("wait 1");
    EXPECT_FALSE(Shows("100%"));
    int clicks = 0;
    button->OnModeButtonClick.Add(button.Get(), [&] { ++clicks; });
    Run("press Enter");
    EXPECT_EQ(clicks, 1);
}

// Checks three things in each column: entries stay within its height, do not overlap one another,
// and hold their buttons within their own height. Widths are not compared with the column.
TEST_F(MainMenu, WithEveryEventRunningEachHasOneEntryAndTheEntriesFitTheirColumnsApart) {
    BootNewPlayer();
    Run("until state Playing\nadvance 3");
    // The events that open later come with the drawing mode's levels.
    Run(LeaveSpinOffMap);
    Run("advance 23\nuntil screen MainMenu\nwait 3");
    const Ref<AnimatorScreen> menu = Screens().LoadedScreen<AnimatorScreen>(ScreenType::MainMenu);
    ASSERT_TRUE(menu);
    int entries = 0;
    for (const std::string_view path : {"Layout/Top/Proposals", "Layout/Top/ProposalsRight"}) {
        SCOPED_TRACE(path);
        const Transform* column = menu->transform->Find(path);
        // A fatal check, because the column is dereferenced on the next line.
        ASSERT_TRUE(column);
        const Rect room = RectTransform::Of(*column).WorldRect();
        // Starts empty for each column, so an entry is compared with the earlier ones of its own
        // column, not with those across the screen.
        std::vector<Rect> taken;
        for (const Transform* entry : column->Children()) {
            // Entries whose event is not shown stay in the tree as inactive objects; they take no
            // room and do not count.
            if (!entry->sceneObject->IsActiveInHierarchy()) continue;
            SCOPED_TRACE(entry->Name());
            ++entries;
            const Rect own = RectTransform::Of(*entry).WorldRect();
            // The hundredth of a unit allows for float rounding where an entry ends exactly at the
            // column's edge.
            EXPECT_GE(own.y, room.y - 0.01f);
            EXPECT_LE(own.YMax(), room.YMax() + 0.01f);
            // The earlier rectangle is shrunk by 0.01 on every side, so entries that just touch
            // pass. One reaching from 0 to 100 is taken as 0.01 to 99.99, and a neighbour that
            // begins at 100 does not overlap it.
            for (const Rect& other : taken)
                EXPECT_FALSE(own.Overlaps(Rect::FromMinMax(other.Min() + 0.01f, other.Max() - 0.01f)));
            taken.push_back(own);
            // What the player presses lies on the entry, not on its neighbour.
            for (const Button* button : entry->GetComponentsInChildren<Button>()) {
                const Rect pressed = RectTransform::Of(*button).WorldRect();
                EXPECT_GE(pressed.y, own.y - 0.01f) << button->Name();
                EXPECT_LE(pressed.YMax(), own.YMax() + 0.01f) << button->Name();
            }
        }
    }
    EXPECT_EQ(entries, 6) << "the wheel, the season, the spin-off, the league, the mansion and the dice board";
}

/// What an entry of the menu draws now, piece by piece, in screen pixels: its card, its badges, the pill of its time
/// and its title, each named by the entry and its path.
Layout::Named DrawnPieces(const Transform& entry) {
    Layout::Named pieces;
    for (Graphic* graphic : entry.GetComponentsInChildren<Graphic>()) {
        // What is disabled or fully transparent cannot cover anything the player sees, so it is
        // left out.
        if (!graphic->IsActiveAndEnabled() || graphic->color.a <= 0) continue;
        const Rect drawn = Layout::DrawnBounds(*graphic);
        if (drawn.width <= 0 || drawn.height <= 0) continue;
        const std::string path = graphic->sceneObject->Path();
        // Cuts the path down to start at the entry's name, which every graphic below the entry has
        // in its path. A path like "Menu/Top/Wheel/Badge" becomes "Wheel/Badge" for the entry
        // "Wheel".
        pieces.emplace_back(path.substr(path.find(entry.Name())), Layout::OnScreen(*graphic->transform, drawn));
    }
    return pieces;
}

// With every entry shown and both the season and the league in their happy hours, nothing that one card wears at its
// edges (its badge, its time, its title) lies on another card, on every shape of screen; nor do the badges of the
// column's first card reach up to the level's number and the chapter's dots.
TEST_F(MainMenu, WithEveryEntryShownNoCardsBadgeTimeOrTitleLiesOnAnother) {
    // The season's happy hours run from its start, so that its badge shows together with the league's.
    constexpr std::string_view SeasonHappyHours =
        "--ab happyHoursSettingsSeasonEvent.StartSecondsBeforeLiveOpsFinish=10000000 "
        "--ab happyHoursSettingsSeasonEvent.DurationSeconds=10000000";
    BootNewPlayer(SeasonHappyHours);
    Run("until state Playing\nadvance 3");
    Run(LeaveSpinOffMap);
    Run("advance 23\nuntil screen MainMenu\nwait 3");
    // The league's last eight hours: the menu shows its board once, and then its entry with the badge.
    Run("clock 57700\nuntil screen LeagueLeaderBoard\nwait 2\npress LeagueLeaderBoard/CloseButton\n"
        "until screen MainMenu");
    // The events were opened once above; each shape then restarts the game with that same player.
    // The happy hours' options are passed again because they belong to the start, not to the
    // player.
    for (const std::string_view shape : Layout::Shapes) {
        SCOPED_TRACE(shape);
        Boot(fmt::format("--size {} {}", shape, SeasonHappyHours));
        Run("until screen MainMenu\nwait 3");
        const Ref<AnimatorScreen> menu = Screens().LoadedScreen<AnimatorScreen>(ScreenType::MainMenu);
        ASSERT_TRUE(menu);
        std::vector<Layout::Named> cards;
        std::set<std::string> badges;
        for (const std::string_view path : {"Layout/Top/Proposals", "Layout/Top/ProposalsRight"}) {
            for (const Transform* entry : menu->transform->Find(path)->Children()) {
                if (!entry->sceneObject->IsActiveInHierarchy()) continue;
                cards.push_back(DrawnPieces(*entry));
                for (const auto& [name, rect] : cards.back()) {
                    // The badge is recognised by its path. A set of entry names counts an entry
                    // once, however many pieces its badge is drawn from.
                    if (name.find("/HappyHours") != std::string::npos) badges.insert(entry->Name());
                }
            }
        }
        // Stops here if a card is missing: with fewer cards the overlap checks below could pass
        // without having tested the full menu.
        ASSERT_EQ(cards.size(), 6u)
            << "the wheel, the season, the spin-off, the league, the mansion and the dice board";
        EXPECT_EQ(badges.size(), 2u) << "the season's and the league's happy hours";
        // Collects overlaps by name instead of failing at the first, so one run reports every
        // clash of this shape, each a single time.
        std::set<std::string> found;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Starting at i + 1 compares each pair once and no card with itself: six cards give
            // fifteen pairs.
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                for (const std::string& overlap : Layout::Overlaps(cards[i], cards[j])) found.insert(overlap);
            }
        }
        Layout::Named above;
        for (const std::string_view path : {"Layout/Top/LevelNumber", "Layout/Top/ModeProgress"})
            above.emplace_back(path, Layout::OnScreen(*menu->transform, path));
        // The cards have been held against each other; now every card is held against the level's
        // number and the dots.
        for (const Layout::Named& card : cards) {
            for (const std::string& overlap : Layout::Overlaps(card, above)) found.insert(overlap);
        }
        EXPECT_THAT(found, testing::IsEmpty());
    }
}

/// The upright box around each picture that a skeleton draws now, in screen pixels of the level's camera, named by
/// `who` and its slot.
Layout::Named DrawnOnScreen(ISkeletonAnimation& skeleton, std::string_view who) {
    // Needs a level with its camera to exist, as both the instance and its camera are dereferenced
    // unchecked.
    const Camera& camera = *IngameCamera::Instance()->GetCamera();
    Layout::Named parts;
    for (const Slot& slot : skeleton.GetSkeleton()->Slots()) {
        const Attachment* attachment = slot.GetAttachment();
        // Slots may be empty, hold an attachment without a picture, or be faded out; none of these
        // puts anything on the screen.
        if (!attachment || !attachment->art || slot.color.a <= 0) continue;
        const Rect box = attachment->art->Box();
        // Starts with the bounds inside out, so the first corner sets both. The upper one needs
        // lowest(), since min() of a float is the smallest positive number and would hide negative
        // coordinates.
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        // All four corners are needed because a bone may be rotated. Of a unit square turned by 45
        // degrees, two opposite corners alone can give a box of width 0, while the four together
        // give about 1.41.
        for (const Vector2& corner : {box.Min(), box.Max(), Vector2(box.x, box.YMax()), Vector2(box.XMax(), box.y)}) {
            // The corner goes through the bone into the skeleton's space, is scaled by the unit
            // size and only then placed in the world. The camera needs that world position to give
            // pixels.
            const Vector3 world = skeleton.GetTransform().TransformPoint(
                Vector3(slot.GetBone().World().Point(corner) * skeleton.UnitSize(), 0));
            const Vector2 at = camera.WorldToScreenPoint(Vector2(world));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        parts.emplace_back(fmt::format("{} {}", who, slot.Name()), Rect::FromMinMax(low, high));
    }
    return parts;
}

// With both columns of entries full, every pet of the menu stands clear of the hero, of each entry and of the level's
// number and dots above them, wholly in view, on every shape of screen, while it idles.
TEST_F(MainMenu, WithBothColumnsFullThePetStandsClearOfTheHeroAndTheEntries) {
    BootNewPlayer();
    Run("until state Playing\nadvance 3");
    Run(LeaveSpinOffMap);
    Run("advance 18\nuntil screen MainMenu\nwait 3");
    for (const std::string_view shape : Layout::Shapes) {
        Boot(fmt::format("--size {}", shape));
        Run("until screen MainMenu\nwait 2");
        for (const PetSkinType pet :
             {PetSkinType::PartyCat, PetSkinType::SmallDragon, PetSkinType::ParrotPirate, PetSkinType::SphereDron,
              PetSkinType::PixelChicken, PetSkinType::VampireBat, PetSkinType::RubberDuck}) {
            SCOPED_TRACE(fmt::format("{} at {}", pet, shape));
            // As the outfits screen does: the pet is picked while the menu is away, and stands when it comes back.
            Shops().PetSkins()->Open(pet);
            Player().SetCurrentPetSkin(pet);
            Run("wait 1");
            // Showing the menu again makes it set up the pet that has just been chosen.
            Screens().ForceShowScreen(ScreenType::MainMenu);
            Run("until screen MainMenu\nwait 1");
            const Ref<AnimatorScreen> menu = Screens().LoadedScreen<AnimatorScreen>(ScreenType::MainMenu);
            const Ref<Level> level = LevelsManager::Instance()->GetLevel();
            const std::vector<Ref<PetSkinLink>> visuals = level->GetComponentsInChildren<PetSkinLink>();
            const std::vector<Ref<Shooter>> shooters = level->GetComponentsInChildren<Shooter>();
            // Exactly one pet and one shooter must be in the level. This guards the [0] below and
            // also catches a former pet that was left standing beside the new one.
            ASSERT_EQ(visuals.size(), 1u);
            ASSERT_EQ(shooters.size(), 1u);
            Layout::Named others;
            int entries = 0;
            for (const std::string_view path : {"Layout/Top/Proposals", "Layout/Top/ProposalsRight"}) {
                for (const Transform* entry : menu->transform->Find(path)->Children()) {
                    if (!entry->sceneObject->IsActiveInHierarchy()) continue;
                    others.emplace_back(entry->Name(), Layout::OnScreen(*entry));
                    ++entries;
                }
            }
            // Makes sure that there is something to collide with; with empty columns the test
            // would prove little.
            EXPECT_GE(entries, 5) << "both columns hold entries";
            for (const std::string_view path : {"Layout/Top/LevelNumber", "Layout/Top/ModeProgress"})
                others.emplace_back(path, Layout::OnScreen(*menu->transform, path));
            const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
            std::set<std::string> found;
            // Six samples, 0.3 seconds apart, cover 1.5 seconds of the idle animation from the
            // first to the last.
            for (int moment = 0; moment < 6; ++moment) {
                const Layout::Named pets = DrawnOnScreen(*visuals[0]->GetSkeletonAnimation(), "pet");
                for (const std::string& overlap : Layout::Overlaps(pets, others)) found.insert(overlap);
                Layout::Named hero;
                // The hero dances with its hands, which may reach out to the pet now and then; the pet must keep
                // off the rest of the hero, and off what it holds.
                for (auto [name, part] : DrawnOnScreen(*shooters[0]->GetSkeletonAnimation(), "hero")) {
                    // DrawnOnScreen puts "hero " before the slot's name, hence the prefix in both
                    // tests. The loop's binding is a copy of the element, so the name can be moved
                    // into the list.
                    if (!name.starts_with("hero hand") && !name.starts_with("hero forearm"))
                        hero.emplace_back(std::move(name), part);
                }
                for (const std::string& overlap : Layout::Overlaps(pets, hero)) found.insert(overlap);
                // Overlap checks alone would accept a pet that stands outside the picture, so each
                // of its parts must also lie within the screen.
                for (const auto& [name, part] : pets) {
                    if (!Layout::Inside(part, screen)) found.insert(name + " out of view");
                }
                Run("wait 0.3");
            }
            EXPECT_THAT(found, testing::IsEmpty());
        }
    }
}

}  // namespace

}  // namespace Inkvale
