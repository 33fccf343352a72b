/*
 * Plays the dice board in a booted game. A test boots, starts the event, may set the step counter
 * or the dice balance, opens the board, and drives it with script commands given to Run. It then
 * compares balances, recorded events, claimed flags and saved preferences with what the settings
 * say the cells and laps pay. The step counter ties these together: its remainder by 17 is the
 * token's cell, and at 5 * 17 steps the event ends. Counter and balance are set before the board
 * opens, and balances are noted before the throw that changes them.
 */
#include <map>
#include <string>

#include "ads/LifecycleAdController.h"
#include "core/services/IAdsHelperService.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "events/monopoly/MonopolyFixture.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/monopoly/MonopolySettings.h"
#include "events/monopoly/ui/MonopolyElement.h"
#include "events/monopoly/ui/MonopolyWidgets.h"
#include "events/monopoly/ui/UiMonopolyScreen.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "pets/tutorial/screens/TutorialFingerScreen.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"
#include "ui/LayoutChecks.h"

namespace Inkvale {
namespace {

/// What the cells from one step counter to another pay, by currency.
std::map<CurrencyType, float> PaidBetween(MonopolyProposeController& board, int from, int to) {
    // Leaves out the cell at `from`, where the token already stands, and takes in the one at `to`.
    // With 17 cells, a move from 16 to 19 sums the cells 0, 1 and 2.
    const RewardList cells = board.Settings().GetCommonShowRewardPack();
    std::map<CurrencyType, float> paid;
    for (int step = from + 1; step <= to; ++step) {
        // A cast to a reference throws when a cell holds another kind of reward, so such a cell
        // fails the test instead of dropping out of the sum.
        const auto& cell = dynamic_cast<const CurrencyReward&>(*cells[step % cells.size()]);
        // A currency's first cell starts its sum at zero. One that no passed cell pays has no
        // entry at all, so callers look it up with find.
        paid[cell.currencyType] += cell.value;
    }
    return paid;
}

/// The dice board of a returning player with twelve finished levels, whose first event has started.
class MonopolyBoardTest : public MonopolyFixture {
protected:
    // Asks the screen system afresh at each call, so the result is empty once the board has
    // closed. Several tests use that emptiness as their check.
    static Ref<UiMonopolyScreen> Screen() { return Screens().LoadedScreen<UiMonopolyScreen>(ScreenType::Monopoly); }

    // The extra half second after the screen appears lets the board settle before a test reads or
    // presses anything.
    void OpenBoard() {
        Board().Propose();
        Run("until screen Monopoly\nwait 0.5");
    }

    static std::vector<bool> ClaimedCells() {
        std::vector<bool> claimed;
        for (const MonopolyDeskElement* cell : Screen()->Elements()) claimed.push_back(cell->IsClaimed());
        return claimed;
    }

    // The cast is unchecked, so the component must sit on an object whose transform is a
    // RectTransform.
    static Vector2 Anchored(const Component* component) {
        return static_cast<const RectTransform*>(component->transform)->AnchoredPosition();
    }
};

TEST_F(MonopolyBoardTest, TheBoardOpensWithThePassedCellsOfItsLapClaimedAndTheTokenOnItsCell) {
    BootMenu();
    StartEvent();
    // Zero is a fresh board. 2 * 17 + 3 = 37 is a board on its third lap, where 37 % 17 = 3, so
    // only the cells 0 to 3 may show as claimed, not those of the two laps before.
    for (const int steps : {0, 2 * 17 + 3}) {
        SCOPED_TRACE(steps);
        Board().SetMonopolyLiveOpsDeskCounter(steps);
        OpenBoard();
        ASSERT_EQ(Screen()->Elements().size(), 17u);
        const int current = steps % 17;
        std::vector<bool> expected(17, false);
        // The bound is inclusive: the cell under the token counts as claimed, even cell 0 before
        // the first throw.
        for (int i = 0; i <= current; ++i) expected[i] = true;
        EXPECT_EQ(ClaimedCells(), expected);
        EXPECT_EQ(Anchored(Screen()->Character()), Anchored(Screen()->Elements()[current].Get()));
        // The board has to close before the next counter is set, as the claimed cells are checked
        // on a newly opened one.
        Run("press CloseButton\nuntil screen MainMenu");
    }
}

// The idle finger's touch zone lies on the roll button, however much taller or wider than the least screen this one is.
TEST_F(MonopolyBoardTest, TheIdleFingersTouchZoneLiesOnTheRollButtonAtEveryShapeOfScreen) {
    // Width over height is about 0.56, 0.43 and 0.75, so the second shape is taller than the first
    // and the third is wider.
    for (const char* size : {"540x960", "450x1050", "768x1024"}) {
        SCOPED_TRACE(size);
        BootMenu(std::string("--size ") + size);
        StartEvent();
        OpenBoard();
        Run("until screen TutorialFinger");
        const auto finger = Screens().LoadedScreen<TutorialFingerScreen>(ScreenType::TutorialFinger);
        ASSERT_TRUE(finger);
        // A pointer cast gives null both for a missing object and for a transform of another type.
        // The assert after the two lookups therefore guards the reads of their rectangles.
        const auto* zone = dynamic_cast<const RectTransform*>(finger->transform->Find("TouchFrame/TouchZone").Get());
        const auto* roll =
            dynamic_cast<const RectTransform*>(Screen()->transform->Find("Controls/FreeRollButton").Get());
        ASSERT_TRUE(zone != nullptr && roll != nullptr);
        const Rect zoneRect = zone->WorldRect();
        const Rect rollRect = roll->WorldRect();
        // Only the button's centre has to lie in the zone; its edges may reach beyond it.
        EXPECT_TRUE(zoneRect.Contains(rollRect.Center()))
            << "zone centre " << zoneRect.Center().x << ", " << zoneRect.Center().y << "; button centre "
            << rollRect.Center().x << ", " << rollRect.Center().y;
        Quit();
    }
}

// The idle finger goes at the next touch, wherever it lands, but only one where it points throws: a tap on the close
// button, or on the board, does what it would do without the finger.
TEST_F(MonopolyBoardTest, WhileTheIdleFingerShowsOnlyATapOnTheRollButtonThrows) {
    // A touch as a script command, and whether it should start a throw or close the board.
    struct Case {
        const char* touch;
        bool throws;
        bool closes;
    };
    const Case cases[] = {
        {"press CloseButton", false, true},
        {"tap 270 500", false, false},
        {"press FreeRollButton", true, false},
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(at.touch);
        BootMenu();
        StartEvent();
        OpenBoard();
        Run("until screen TutorialFinger");
        // Called for its effect, with the result dropped, so that the dump taken after the touch
        // tells of what came since.
        Events();
        Run(fmt::format("{}\nwait 4", at.touch));
        const std::string heard = Json(Events()).Dump();
        // The quotes are part of the searched text, so a longer event name that merely contains
        // this one does not match.
        EXPECT_EQ(heard.find("\"monopoly_throw_dice\"") != std::string::npos, at.throws) << heard;
        // A second sign of a throw beside the event: the counter of a fresh event stands at 0, and
        // the lowest face moves it to 1.
        EXPECT_EQ(Board().MonopolyLiveOpsDeskCounter() > 0, at.throws);
        EXPECT_EQ(!Screen(), at.closes);
        EXPECT_FALSE(Screens().LoadedScreen<TutorialFingerScreen>(ScreenType::TutorialFinger));
        Quit();
    }
}

TEST_F(MonopolyBoardTest, TheCellsUnderTheBoardInTheirOrderAreTheCellsItListsRoundTheLoop) {
    BootMenu();
    StartEvent();
    OpenBoard();
    // A copy, not a reference, so it keeps the old order while FillElements builds the board's
    // list anew.
    const std::vector<Ref<MonopolyDeskElement>> authored = Screen()->Elements();
    ASSERT_EQ(authored.size(), 17u);
    // A hidden cell still counts, and one added after the last comes after it.
    authored[5]->sceneObject->SetActive(false);
    const Ref<SceneObject> added = SceneObject::Create<RectTransform>("Cell17", authored[16]->transform->Parent());
    std::vector<Ref<MonopolyDeskElement>> expected = authored;
    expected.push_back(added->AddComponent<MonopolyDeskElement>());
    // Comparing whole lists also shows that the fill replaces the old list: were it to append, the
    // 17 first cells would be there twice.
    Screen()->FillElements();
    EXPECT_EQ(Screen()->Elements(), expected);
}

TEST_F(MonopolyBoardTest, AThrowSpendsOneBoneAndJumpsOnceForEachPipPayingEveryCellLandedOn) {
    BootMenu();
    StartEvent();
    OpenBoard();
    Events();
    const float coins = Balance(CurrencyType::Simple);
    Run("press FreeRollButton\nwait 0.1");
    // The bone is spent at the press, before the token has landed anywhere, so no cell can have
    // paid bones back yet.
    EXPECT_EQ(Balance(CurrencyType::RollBones), 9.0f);
    EXPECT_TRUE(Screen()->IsMovementActive());
    // Only the auto-roll switch works during the moves.
    Run("press CloseButton\nwait 5");
    // The board is still open after the move, so the close press was neither obeyed at once nor
    // kept for later.
    EXPECT_TRUE(Screen());
    EXPECT_FALSE(Screen()->IsMovementActive());
    // The counter began at 0, so it now equals the face thrown. A four leaves it at 4, with four
    // jump events and the cells 1 to 4 paid.
    const int face = Board().MonopolyLiveOpsDeskCounter();
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    const std::string heard = Json(Events()).Dump();
    // Counts the places where the text occurs, going on one character past each find.
    const auto count = [&heard](std::string_view name) {
        int found = 0;
        for (std::size_t at = heard.find(name); at != std::string::npos; at = heard.find(name, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("\"monopoly_throw_dice\""), 1);
    EXPECT_EQ(count("\"monopoly_jump\""), face);
    // The throw's sums are named by the period and the step where it ended.
    EXPECT_GE(count(fmt::format("\"claim\":\"monopoly:{}:throw:{}\"", Board().ShowsCount(), face)), 1);

    float paidCoins = 0;
    float paidBones = 0;
    // Starts at 1 because the token leaves cell 0 without being paid for it. A face is at most 6,
    // so the index needs no wrap round the 17 cells.
    for (int cell = 1; cell <= face; ++cell) {
        const auto& reward = dynamic_cast<const CurrencyReward&>(*Board().Settings().GetCommonShowRewardPack()[cell]);
        if (reward.currencyType == CurrencyType::Simple) paidCoins += reward.value;
        if (reward.currencyType == CurrencyType::RollBones) paidBones += reward.value;
    }
    EXPECT_EQ(Balance(CurrencyType::Simple), coins + paidCoins);
    // Cells may pay bones as well, so the balance can end above the 9 that the throw left.
    EXPECT_EQ(Balance(CurrencyType::RollBones), 9.0f + paidBones);
    EXPECT_FALSE(Game().AdsHelperService()->InactivityAdsController()->IsTimerBlocked(&Board()));
}

// A cell's "+" amount stays under that cell, and rises in front of the whole board: also the cells after it, which its
// canvas draws after it, and also once its label has been back in the pool.
TEST_F(MonopolyBoardTest, APaidAmountRisesFromItsCellInFrontOfEveryCellOfTheBoard) {
    BootMenu();
    StartEvent();
    // Two objects on one canvas are compared by their drawing order in it. On different canvases
    // the order of the canvases decides, whatever the place in the hierarchy.
    const auto drawnInFront = [](const Transform& label, const Transform& cell) {
        const Canvas* own = Canvas::Of(label);
        const Canvas* under = Canvas::Of(cell);
        return own == under ? bool(Layout::DrawnBehind(cell, label)) : own->IsInFrontOf(*under);
    };
    // The second throw is the one that can meet labels already used and returned by the first.
    for (const int throwAt : {0, 1}) {
        SCOPED_TRACE(throwAt);
        Balances().SetEarnedCurrency(CurrencyType::RollBones, 5);
        OpenBoard();
        Run("press FreeRollButton");
        const Rect board = Layout::WorldRect(*Screen()->transform, "Board");
        int seen = 0;
        // Forty samples 0.15 s apart cover six seconds, so the short-lived amounts of a whole
        // throw are met while they are visible.
        for (int sample = 0; sample < 40; ++sample) {
            Run("wait 0.15");
            for (const MonopolyCurrencyAnnouncer* label :
                 Screen()->transform->GetComponentsInChildren<MonopolyCurrencyAnnouncer>()) {
                // A label at zero alpha cannot be seen, so neither its place nor its order
                // matters.
                if (CanvasGroup::AlphaAt(*label->transform) <= 0.0f) continue;
                ++seen;
                const Ref<MonopolyDeskElement> paid =
                    label->transform->Parent()->sceneObject->GetComponent<MonopolyDeskElement>();
                EXPECT_TRUE(paid) << label->sceneObject->Path() << " is not under a cell";
                // A label that was stretched or scaled by its parents would show here as one at
                // least half as wide as the board.
                EXPECT_LT(Layout::WorldRect(*label->transform).width, board.width / 2) << "it keeps its own size";
                for (const Ref<MonopolyDeskElement>& cell : Screen()->Elements()) {
                    if (cell == paid) continue;
                    EXPECT_TRUE(drawnInFront(*label->transform, *cell->transform))
                        << label->sceneObject->Path() << " behind " << cell->sceneObject->Path();
                }
            }
        }
        // Without a visible label the checks inside the loops would not run, and the test would
        // pass on nothing.
        EXPECT_GT(seen, 0) << "no amount rose";
        // The pause comes first because the close button does nothing while the token moves.
        Run("wait 2\npress CloseButton\nuntil screen MainMenu");
    }
}

TEST_F(MonopolyBoardTest, AfterEachEmotionTheTokenIdlesAgainRatherThanHoldingTheEmotionsLastPose) {
    BootMenu();
    StartEvent();
    OpenBoard();
    const Ref<SkeletonGraphic> rig = Screen()->Character()->GetComponentInChildren<SkeletonGraphic>();
    ASSERT_TRUE(rig);
    AnimationState& clips = *rig->GetAnimationState();
    ASSERT_EQ(clips.Current(0)->Animation().name, "idle");

    // Four idle seconds bring an emotion; it plays once, and the idle loop follows it.
    for (int frame = 0; frame < 300 && clips.Current(0)->Animation().name == "idle"; ++frame) Run("wait 0.02");
    const Ref<TrackEntry> emotion = clips.Current(0);
    ASSERT_NE(emotion->Animation().name, "idle");
    EXPECT_FALSE(emotion->IsLooping());
    // The held entry still gives the clip's length; the extra 0.3 s carries the wait past its end.
    Run(fmt::format("wait {}", emotion->Animation().duration + 0.3f));
    EXPECT_EQ(clips.Current(0)->Animation().name, "idle");
    EXPECT_TRUE(clips.Current(0)->IsLooping());
    EXPECT_LT(Screen()->Character()->IdleSeconds(), 4.0f) << "no second emotion yet";
}

TEST_F(MonopolyBoardTest, AThrowCutShortByAKillARestartOrTheBoardsCloseStillPaysEachLandingOnce) {
    enum class Cut { Kill, Restart, Close };
    // The first jump is in the air from 0.6 s to about 0.9 s after the press; its cell counts as reached.
    for (const Cut cut : {Cut::Kill, Cut::Restart, Cut::Close})
        for (const char* moment : {"0.75", "0.9"}) {
            SCOPED_TRACE(fmt::format("cut {} at {}", static_cast<int>(cut), moment));
            BootNewPlayer("--pref sessions_count=3");
            Run("wait 1");
            StartEvent();
            Balances().SetEarnedCurrency(CurrencyType::RollBones, 6);
            const int from = Board().MonopolyLiveOpsDeskCounter();
            std::map<CurrencyType, float> before;
            // Bones are not compared, as the throw itself spends one.
            for (const CurrencyType type : {CurrencyType::Simple, CurrencyType::Premium, CurrencyType::MansionHammers})
                before[type] = Balance(type);
            OpenBoard();
            Run(fmt::format("press FreeRollButton\nwait {}", moment));
            // Makes sure that the cut really falls within the move; after it the test would prove
            // nothing about a broken throw.
            ASSERT_TRUE(Screen()->IsMovementActive());
            // The rolling dice hold the inactivity ad as a finger would.
            EXPECT_TRUE(Game().AdsHelperService()->InactivityAdsController()->IsTimerBlocked(&Board()));
            Events();
            switch (cut) {
                case Cut::Kill: KillAndBoot(); break;
                case Cut::Restart: BootMenu(); break;
                case Cut::Close:
                    // Hides the screen directly, since the close button is ignored during a move.
                    Screens().HideScreenImmediately(ScreenType::Monopoly);
                    Run("wait 1");
                    break;
            }
            // How many steps counted before the cut is read back, not assumed; the sums below
            // follow from it.
            const int to = Board().MonopolyLiveOpsDeskCounter();
            ASSERT_GT(to, from);
            // Under the name that the throw's end would have given, where the piece was saved.
            const std::string claim = fmt::format("monopoly:{}:throw:{}", Board().ShowsCount(), to);
            // A grant reads as a currency, a space and a claim name: "Simple monopoly:1:throw:2"
            // gives "monopoly:1:throw:2" after the first space. Grants of other kinds are passed
            // over.
            for (const std::string& grant : Grants()) {
                if (grant.starts_with("Simple ") || grant.starts_with("Premium ") ||
                    grant.starts_with("MansionHammers "))
                    EXPECT_EQ(grant.substr(grant.find(' ') + 1), claim) << grant;
            }
            const std::map<CurrencyType, float> paid = PaidBetween(Board(), from, to);
            for (const auto& [type, amount] : before) {
                const auto found = paid.find(type);
                // A currency that none of the reached cells pays must keep its old balance
                // exactly; a second payment of any cell would show here too.
                EXPECT_EQ(Balance(type), amount + (found == paid.end() ? 0.0f : found->second)) << EnumName(type);
            }
            // Once paid, the saved debt has to be gone, or a later start would find it and pay it
            // again.
            EXPECT_FALSE(Run("pref monopoly_unpaid_cell_rewards").At("value").IsString());
            EXPECT_FALSE(Game().AdsHelperService()->InactivityAdsController()->IsTimerBlocked(&Board()));
            EXPECT_EQ(Board().MonopolyLiveOpsDeskCounter(), to) << "no step after the cut";
        }
}

TEST_F(MonopolyBoardTest, ALapStepPaysItsLapRewardAndTheLastClosesTheBoardAndEndsTheEvent) {
    BootMenu();
    StartEvent();
    // Cell 16 is the last of the first lap, so any face completes the lap: the throw ends between
    // 17 and 22.
    Board().SetMonopolyLiveOpsDeskCounter(16);
    const RewardList laps = Board().GeneratedLiveOpsReward();
    const auto& first = dynamic_cast<const CurrencyReward&>(*laps[0]);
    const float held = Balance(first.currencyType);
    OpenBoard();
    Events();
    Run("press FreeRollButton\nwait 6");
    const std::string heard = Json(Events()).Dump();
    EXPECT_NE(heard.find("monopoly_lap_flag"), std::string::npos);
    EXPECT_TRUE(Screen()->LapsRewards()[0]->IsClaimed());
    const int to = Board().MonopolyLiveOpsDeskCounter();
    const auto paid = PaidBetween(Board(), 16, to);
    const auto cells = paid.find(first.currencyType);
    // The cells passed may pay the same currency as the lap reward, so both are added. A three
    // ends at 19 and adds the cells 0, 1 and 2.
    EXPECT_EQ(Balance(first.currencyType), held + first.value + (cells == paid.end() ? 0.0f : cells->second));
    Run("press CloseButton\nuntil screen MainMenu");

    // One short of the last lap: its outfit comes in its popup, and then the board closes for good.
    Board().SetMonopolyLiveOpsDeskCounter(5 * 17 - 1);
    // From step 84 any face reaches 85, the end of the fifth lap, so one bone is enough.
    Balances().SetEarnedCurrency(CurrencyType::RollBones, 1);
    OpenBoard();
    // The script presses nothing on the board after the popup, so reaching the main menu shows
    // that the board closed by itself.
    Run("press FreeRollButton\nuntil screen SpinReward\nwait 1\npress ApplyButton\nuntil screen MainMenu");
    EXPECT_EQ(Run("pref monopoly_task_completed").At("value"), 1);
    EXPECT_TRUE(Board().IsLiveOpsReloading());
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(Board().Settings().thirdLapsShooterRewards[0]->skinType));
}

TEST_F(MonopolyBoardTest, AGameKilledWhileALapRewardWaitsGrantsItOnceAtTheNextStart) {
    BootMenu();
    StartEvent();
    // A die of one face: the last lap is the throw's only step, and the throw's sums are kept before its reward.
    const std::vector<RandomExtentions::DropWeight> die = std::exchange(Settings().rollDropWeight, {{1, 1}});
    Board().SetMonopolyLiveOpsDeskCounter(5 * 17 - 1);
    Balances().SetEarnedCurrency(CurrencyType::RollBones, 1);
    OpenBoard();
    Run("press FreeRollButton\nwait 1");
    // The throw has already drawn its face. The shared settings get their die back here, before a
    // failed assert can leave the test.
    Settings().rollDropWeight = die;
    ASSERT_TRUE(Screen()->LapsRewards()[2]->IsClaimed());
    // Kept by value, because the game that it is read from is gone after the kill.
    const ShooterSkinType outfit = Board().Settings().thirdLapsShooterRewards[0]->skinType;
    ASSERT_FALSE(Shops().ShooterSkins()->IsBought(outfit)) << "its reward still waits";

    KillAndBoot();
    EXPECT_EQ(Board().MonopolyLiveOpsDeskCounter(), 5 * 17);
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(outfit));
    // The held reward is struck off once granted, so a further start finds nothing to grant.
    EXPECT_FALSE(CustomPreferenceStore::HasKey("monopoly_held_lap_rewards"));
}

TEST_F(MonopolyBoardTest, AClosePressedWhileTheLastLapRewardWaitsStillGrantsItAndEndsTheEventOnce) {
    BootMenu();
    StartEvent();
    int finishes = 0;
    Board().OnFinished.Add(&Board(), [&finishes] { ++finishes; });
    // A die of one face: the last lap is the throw's only step, and the controls are back before its reward.
    const std::vector<RandomExtentions::DropWeight> die = std::exchange(Settings().rollDropWeight, {{1, 1}});
    Board().SetMonopolyLiveOpsDeskCounter(5 * 17 - 1);
    Balances().SetEarnedCurrency(CurrencyType::RollBones, 1);
    OpenBoard();
    Run("press FreeRollButton\nwait 1");
    Settings().rollDropWeight = die;
    // With the controls still locked the close press would be ignored, and the test would not
    // reach the case it is for.
    ASSERT_FALSE(Screen()->IsMovementActive());
    ASSERT_TRUE(Screen()->LapsRewards()[2]->IsClaimed());
    // The three seconds after the close leave room for a second grant, a second finish or a new
    // event to show itself.
    Run("press CloseButton\nuntil screen MainMenu\nwait 3");

    EXPECT_FALSE(Screen()) << "the next event does not start at once";
    EXPECT_EQ(Board().ShowsCount(), 1);
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(Board().Settings().thirdLapsShooterRewards[0]->skinType));
    EXPECT_EQ(Run("pref monopoly_task_completed").At("value"), 1);
    // Both the close and the waiting reward lead to the end of the event, yet the handler may run
    // only once.
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Board().IsLiveOpsReloading());
    // The pause runs to a 10:00 at most a day and ten hours away, not to the end of the event's two days.
    EXPECT_LE((Board().NextLiveOpsDateTime() - DateTime::Now()).TotalSeconds(), 34.0 * 3600.0);
    // The handler refers to the local count, so it must not outlive the test.
    Board().OnFinished.RemoveAll(&Board());
}

}  // namespace
}  // namespace Inkvale
