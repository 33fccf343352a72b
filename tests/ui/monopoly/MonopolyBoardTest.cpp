/*
 * Checks the dice board's picture of a stored position and the price and pay of one throw. The
 * event has to be started before the board is proposed, so StartEvent comes ahead of OpenBoard.
 * The controller's desk counter holds the steps of all laps together, and the cell on the desk is
 * its remainder by 17. The throw is judged from outside, by comparing balances, the counter and
 * the event log after the moves.
 */
#include <filesystem>

#include "ads/LifecycleAdController.h"
#include "core/services/IAdsHelperService.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/monopoly/MonopolyProposeController.h"
#include "gameflow/proposal/monopoly/MonopolySettings.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "ui/MenuFixture.h"
#include "ui/monopoly/MonopolyElement.h"
#include "ui/monopoly/UiMonopolyScreen.h"

namespace Inkvale {
namespace {

/// The dice board of a returning player with twelve finished levels, whose first event has started.
class MonopolyBoardTest : public MenuFixture {
protected:
    static MonopolyProposeController& Board() { return *Game().ProposalService()->MonopolyProposeController(); }
    static Ref<UiMonopolyScreen> Screen() { return Screens().LoadedScreen<UiMonopolyScreen>(ScreenType::Monopoly); }
    static float Balance(CurrencyType type) { return Balances().GetEarnedCurrency(type); }

    // The levels are set before the attempt to start. A failed assertion ends this helper alone,
    // not the test that called it.
    void StartEvent() {
        SetFinishedLevels(12);
        Board().AttemptStartProposal();
        ASSERT_TRUE(Board().IsActive());
    }

    void OpenBoard() {
        Board().Propose();
        Run("until screen Monopoly\nwait 0.5");
    }

    static std::vector<bool> ClaimedCells() {
        std::vector<bool> claimed;
        for (const MonopolyDeskElement* cell : Screen()->Elements()) claimed.push_back(cell->IsClaimed());
        return claimed;
    }

    // The cast holds only for components on interface objects, whose transform is a RectTransform.
    // Anchored positions are relative to the parent, so they compare well only between objects
    // placed in the same way.
    static Vector2 Anchored(const Component* component) {
        return static_cast<const RectTransform*>(component->transform)->AnchoredPosition();
    }
};

TEST_F(MonopolyBoardTest, TheBoardOpensWithThePassedCellsOfItsLapClaimedAndTheTokenOnItsCell) {
    BootMenu();
    StartEvent();
    // The second value is 37 steps, two full laps and three more. 37 % 17 is 3, so cells 0 to 3
    // are claimed and the earlier laps leave no trace; with 0 steps only cell 0 is.
    for (const int steps : {0, 2 * 17 + 3}) {
        SCOPED_TRACE(steps);
        Board().SetMonopolyLiveOpsDeskCounter(steps);
        OpenBoard();
        ASSERT_EQ(Screen()->Elements().size(), 17u);
        const int current = steps % 17;
        std::vector<bool> expected(17, false);
        for (int i = 0; i <= current; ++i) expected[i] = true;
        EXPECT_EQ(ClaimedCells(), expected);
        EXPECT_EQ(Anchored(Screen()->Character()), Anchored(Screen()->Elements()[current].Get()));
        Run("press CloseButton\nuntil screen MainMenu");
    }
}

TEST_F(MonopolyBoardTest, AThrowSpendsOneBoneAndJumpsOnceForEachPipPayingEveryCellLandedOn) {
    BootMenu();
    StartEvent();
    OpenBoard();
    // Called for its effect: the events up to now are taken out, so the later read starts with the
    // throw.
    Events();
    const float coins = Balance(CurrencyType::Simple);
    Run("press FreeRollButton\nwait 0.1");
    EXPECT_EQ(Balance(CurrencyType::RollBones), 9.0f);
    EXPECT_TRUE(Screen()->IsMovementActive());
    // Only the auto-roll switch works during the moves.
    Run("press CloseButton\nwait 5");
    EXPECT_TRUE(Screen());
    EXPECT_FALSE(Screen()->IsMovementActive());
    // The counter stood at zero before the throw, so its value now is the face that was thrown.
    const int face = Board().MonopolyLiveOpsDeskCounter();
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    const std::string heard = Json(Events()).Dump();
    // The names are searched with their quotes, so a longer name with the same beginning is not
    // counted.
    const auto count = [&heard](std::string_view name) {
        int found = 0;
        for (std::size_t at = heard.find(name); at != std::string::npos; at = heard.find(name, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("\"monopoly_throw_dice\""), 1);
    EXPECT_EQ(count("\"monopoly_jump\""), face);

    float paidCoins = 0;
    float paidBones = 0;
    // The starting cell 0 pays nothing. A throw of 4 adds up cells 1, 2, 3 and 4, not just the
    // last one.
    for (int cell = 1; cell <= face; ++cell) {
        // A cast to a reference throws if the reward is of another kind, so the cells within one
        // throw of the start have to hold currency.
        const auto& reward = dynamic_cast<const CurrencyReward&>(*Board().Settings().GetCommonShowRewardPack()[cell]);
        if (reward.currencyType == CurrencyType::Simple) paidCoins += reward.value;
        if (reward.currencyType == CurrencyType::RollBones) paidBones += reward.value;
    }
    EXPECT_EQ(Balance(CurrencyType::Simple), coins + paidCoins);
    EXPECT_EQ(Balance(CurrencyType::RollBones), 9.0f + paidBones);
    // Once the moves are over, the board's token must no longer hold back the timer of the
    // inactivity ads.
    EXPECT_FALSE(Game().AdsHelperService()->InactivityAdsController()->IsTimerBlocked(
        LifecycleAdController::MonopolyAvailabilityToken()));
}

}  // namespace
}  // namespace Inkvale
