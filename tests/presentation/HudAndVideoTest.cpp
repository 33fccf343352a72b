/*
 * Boots the whole game, lays a single widget over it and drives it with script commands that press
 * buttons and let game time pass. The HUD tests change the stored balances and read the counters
 * at chosen moments, before, during and after a count. The video button tests switch the simulated
 * ad service between its modes and collect the button's answers in order, so the length of that
 * list shows both missing and doubled answers.
 */
#include "app/GameTest.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "levels/data/BonusLevelObjectData.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/bonus/UiHudCurrencyAmountController.h"
#include "platform/Platform.h"
#include "platform/desktop/sdks/SimulatedMediation.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

namespace {

class HudAndVideoTest : public GameTest {
protected:
    /// Boots the game and lays one widget over whatever it shows.
    template <class T>
    Ref<T> BootWith(const std::string& widget, std::string_view options = {}) {
        // Lets the game get past its start before anything is laid over it.
        Boot(options);
        Run("wait 4");
        // The child is named "Widget", which is the name that the press commands use. A test that
        // boots several times registers the document anew with its own widget.
        Assets::AddDocument("test/Overlay",
                            Json::Parse(R"({"extends": "templates/ui/common/Canvas", "with": {"order": 400},
            "children": [{"name": "Widget", "extends": "templates/ui/)" +
                                        widget + R"("}]})"));
        return Instantiate("test/Overlay")->GetComponentInChildren<T>();
    }

    // Sets the button up as its owner would and records each answer it gives. The options choose
    // how ads behave from the start.
    Ref<RewardedVideoButton> BootWithVideoButton(std::string_view options) {
        const auto button = BootWith<RewardedVideoButton>("common/VideoButton", options);
        button->Initialize("currency_bonus");
        button->CancelAdShowRequest();
        button->InitializeButtons();
        button->OnVideoShowEnded.Add(button.Get(), [this](AdActionResultType result) { results.push_back(result); });
        return button;
    }

    static void SetAds(SimulatedMediation::Mode mode) {
        // A cast to a reference throws if the mediation is not the simulated one. The mode can
        // change while a button is waiting.
        dynamic_cast<SimulatedMediation&>(Platform::Mediation()).mode = mode;
    }

    /// Waits for the button's next answer, a minute at most.
    void AwaitResult(std::size_t count) {
        // The count is the total since the test began, not the number of new answers. An extra
        // answer fails the check just as a missing one does.
        for (int second = 0; second < 60 && results.size() < count; ++second) Run("wait 1");
        ASSERT_EQ(results.size(), count);
    }

    std::vector<AdActionResultType> results;
};

TEST_F(HudAndVideoTest, TheHudCountsToTheStoredBalanceAlsoWhileABarIsHidden) {
    const auto hud = BootWith<UiHudTop>("hud/Hud");
    PlayerCurrencyData& balances = *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
    // Hides the Premium bar, whose text must go on following the balance all the same.
    hud->SetupExcludedTypes({CurrencyType::Premium});
    hud->InitializeCurrencyRefresh();

    balances.SetEarnedCurrency(CurrencyType::Simple, 900);
    Run("wait 0.1");
    // A tenth of a second in, the counter is on its way and has neither stayed at 0 nor jumped to
    // 900.
    EXPECT_THAT(hud->FindLastCurrencyCountUiValue(CurrencyType::Simple),
                testing::AllOf(testing::Gt(0), testing::Lt(900)));
    // Changes the target in the middle of the count; the counter has to end at the new balance.
    balances.SetEarnedCurrency(CurrencyType::Simple, 12340);
    balances.SetEarnedCurrency(CurrencyType::Premium, 7);
    Run("wait 0.4");
    EXPECT_EQ(hud->FindCurrencyText(CurrencyType::Simple)->Text(), "12.34K");
    EXPECT_EQ(hud->FindCurrencyText(CurrencyType::Premium)->Text(), "7");
    EXPECT_FALSE(hud->FindCurrencyRootTransform(CurrencyType::Premium)->sceneObject->IsActiveSelf());

    hud->DeinitializeCurrencyRefresh();
    // Nobody listens any more, so the counter stays at 7 although the balance is 8.
    balances.SetEarnedCurrency(CurrencyType::Premium, 8);
    Run("wait 0.4");
    EXPECT_EQ(hud->FindLastCurrencyCountUiValue(CurrencyType::Premium), 7);
}

TEST_F(HudAndVideoTest, FourBarsShareANarrowScreensWidthAndFewerKeepTheirOwn) {
    // At 3:4 the four fit as they are.
    for (const auto& [size, isNarrowed] :
         {std::pair{"540x960", true}, std::pair{"450x1050", true}, std::pair{"768x1024", false}}) {
        SCOPED_TRACE(size);
        const auto hud = BootWith<UiHudTop>("hud/Hud", fmt::format("--size {} --pref sessions_count=3", size));
        // The space the bars have to share, against which their edges are measured below.
        const Rect row = RectTransform::Of(*hud).WorldRect();
        const auto bars = [&] {
            std::vector<Rect> shown;
            for (const CurrencyType type :
                 {CurrencyType::Simple, CurrencyType::Premium, CurrencyType::MansionHammers, CurrencyType::RollBones}) {
                const Ref<Transform> bar = hud->FindCurrencyRootTransform(type);
                // Only visible bars are collected, so the size of the list also tells whether the
                // exclusion worked.
                if (bar->sceneObject->IsActiveSelf()) shown.push_back(RectTransform::Of(*bar).WorldRect());
            }
            return shown;
        };
        hud->RefreshCurrencyVisual(0);
        // Gives the layout time to settle before the widths are read.
        Run("wait 0.1");
        const std::vector<Rect> four = bars();
        ASSERT_EQ(four.size(), 4u);
        for (const Rect& bar : four) {
            EXPECT_GE(bar.x, row.x - 0.01f);
            EXPECT_LE(bar.XMax(), row.XMax() + 0.01f);
        }

        // Leaves two of the four bars, which no longer need to be narrowed on any of these sizes.
        hud->SetupExcludedTypes({CurrencyType::MansionHammers, CurrencyType::RollBones});
        hud->RefreshCurrencyVisual(0);
        Run("wait 0.1");
        const std::vector<Rect> two = bars();
        ASSERT_EQ(two.size(), 2u);
        EXPECT_FLOAT_EQ(two[0].width, two[1].width);
        if (isNarrowed) {
            // More than a tenth wider than among four. Bars that kept their narrowed width would
            // fail here.
            EXPECT_GT(two[0].width, four[0].width * 1.1f) << "as wide as authored again";
        } else {
            EXPECT_FLOAT_EQ(two[0].width, four[0].width);
        }
    }
}

TEST_F(HudAndVideoTest, InABonusLevelOnlyACollectedCurrencyMovesItsCounterAfterTheSetDelay) {
    const auto hud = BootWith<UiHudTop>("hud/Hud");
    PlayerCurrencyData& balances = *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
    // Brings the counters to the present balances and then stops the HUD from listening, so from
    // here on only the controller below can move them.
    hud->InitializeCurrencyRefresh(false);
    hud->RefreshCurrencyVisual(0);
    hud->DeinitializeCurrencyRefresh();
    const auto amounts = Make<UiHudCurrencyAmountController>(hud.Get());
    amounts->Initialize();
    const BonusLevelSettings& settings = *IngameData::Settings().bonusLevelSettings;
    // Taken from the settings, so the waits below keep matching when those values are tuned.
    const float delay = settings.delayBeforeCurrencyUpdate;
    const float duration = settings.currencyUpdateDuration;

    Assets::AddDocument("test/Crate", Json::Parse(R"({"PhysicalLevelObject": {}})"));
    PhysicalLevelObject* crate = Instantiate("test/Crate")->GetComponent<PhysicalLevelObject>();
    const float before = hud->FindLastCurrencyCountUiValue(CurrencyType::Simple);
    // The balance rises before any reward is dropped, and the counter must not follow it yet.
    balances.SetEarnedCurrency(CurrencyType::Simple, before + 400);
    BonusLevelObjectData chest;
    chest.rewardType = RewardType::Chest;
    chest.currencyType = CurrencyType::Simple;
    RewardCollectComponent::OnRewardDropped.Raise(crate, chest);
    // Long enough for a whole count, so an unchanged counter means that the chest was ignored and
    // not merely late.
    Run(fmt::format("wait {}", delay + duration + 0.1f));
    EXPECT_EQ(hud->FindLastCurrencyCountUiValue(CurrencyType::Simple), before);

    // Differs from the chest only in its reward type, which is therefore what decides.
    BonusLevelObjectData coins = chest;
    coins.rewardType = RewardType::Currency;
    RewardCollectComponent::OnRewardDropped.Raise(crate, coins);
    // The three waits end a tenth of a second before the delay is over, halfway through the count,
    // and just after its end.
    Run(fmt::format("wait {}", delay - 0.1f));
    EXPECT_EQ(hud->FindLastCurrencyCountUiValue(CurrencyType::Simple), before);
    Run(fmt::format("wait {}", 0.1f + duration / 2));
    EXPECT_THAT(hud->FindLastCurrencyCountUiValue(CurrencyType::Simple),
                testing::AllOf(testing::Gt(before), testing::Lt(before + 400)));
    Run(fmt::format("wait {}", duration / 2 + 0.05f));
    EXPECT_EQ(hud->FindLastCurrencyCountUiValue(CurrencyType::Simple), before + 400);

    amounts->Deinitialize();
    hud->Deinitialize();
    balances.SetEarnedCurrency(CurrencyType::Simple, before + 500);
    // With both parts shut down the same drop does nothing: the counter stays at 400 above the
    // start while the balance is 500 above.
    RewardCollectComponent::OnRewardDropped.Raise(crate, coins);
    Run(fmt::format("wait {}", delay + duration + 0.1f));
    EXPECT_EQ(hud->FindLastCurrencyCountUiValue(CurrencyType::Simple), before + 400);
}

TEST_F(HudAndVideoTest, WithoutAVideoTheButtonAsksOnceCountsDownAndKeepsWaiting) {
    const auto button = BootWithVideoButton("--ads nofill");
    Run("press Widget");
    const auto counter = button->transform->Find("Body/Loading/Counter")->GetComponent<UiText>();
    // The countdown shows 9 right after the press and 5 four seconds later. After ten seconds the
    // text is empty, but the button goes on loading.
    EXPECT_EQ(counter->Text(), "9");
    Run("wait 4");
    EXPECT_EQ(counter->Text(), "5");
    Run("wait 6");
    EXPECT_EQ(counter->Text(), "");
    EXPECT_EQ(button->GetState(), RewardedVideoButton::State::Loading);
    // One answer in all, given when no video was there; the end of the countdown adds none.
    EXPECT_THAT(results, testing::ElementsAre(AdActionResultType::NotAvailable));
}

TEST_F(HudAndVideoTest, AButtonWithoutACounterStillWaitsForItsVideo) {
    // A track cell's video button shows only its spinner while it waits.
    const auto button = BootWith<RewardedVideoButton>("seasonevent/PassCell", "--ads nofill");
    ASSERT_TRUE(button);
    button->sceneObject->SetActive(true);
    button->Initialize("currency_bonus");
    button->CancelAdShowRequest();
    button->InitializeButtons();
    button->OnVideoShowEnded.Add(button.Get(), [this](AdActionResultType result) { results.push_back(result); });
    Run("press ClaimButton\nwait 2");
    EXPECT_EQ(button->GetState(), RewardedVideoButton::State::Loading);
    EXPECT_THAT(results, testing::ElementsAre(AdActionResultType::NotAvailable));
}

TEST_F(HudAndVideoTest, OfflineTheButtonOpensNoInternetAndCanBePressedAgain) {
    const auto button = BootWithVideoButton("--offline");
    // The second round shows that the first failure left the button usable.
    for (int round = 1; round <= 2; ++round) {
        Run("press Widget\nuntil screen NoInternet");
        EXPECT_EQ(results.size(), round);
        EXPECT_EQ(button->GetState(), RewardedVideoButton::State::Idle);
        EXPECT_FALSE(button->IsWaiting());
        // The screen has to be closed before the button below can be pressed again.
        Run("press OkButton\nwait 1");
    }
    EXPECT_THAT(results, testing::Each(AdActionResultType::NoInternet));
}

TEST_F(HudAndVideoTest, AWaitThatEndsInAFailureRestoresTheButtonWhichThenPlaysAgain) {
    const auto button = BootWithVideoButton("--ads nofill");
    // Neither a repeated set-up nor the end of a wait may add a second listener.
    button->Deinitialize();
    button->InitializeButtons();
    // Gives the first answer, NotAvailable, and leaves the button waiting.
    Run("press Widget");
    ASSERT_EQ(button->GetState(), RewardedVideoButton::State::Loading);

    SetAds(SimulatedMediation::Mode::Fail);
    // The second answer is the failure that ends the wait. With two listeners there would be more
    // answers than this count allows.
    AwaitResult(2);
    EXPECT_EQ(results[1], AdActionResultType::Error);
    EXPECT_EQ(button->GetState(), RewardedVideoButton::State::Idle);
    EXPECT_FALSE(button->IsWaiting());

    SetAds(SimulatedMediation::Mode::Finish);
    Run("wait 3");
    // One new answer for each press, on top of the two already collected.
    for (std::size_t count : {3, 4}) {
        Run("press Widget");
        AwaitResult(count);
        EXPECT_EQ(results.back(), AdActionResultType::Success);
        EXPECT_EQ(button->GetState(), RewardedVideoButton::State::Idle);
        Run("wait 2");
    }
}

TEST_F(HudAndVideoTest, ACancelledRequestStillStartsTheVideoLaterButADeinitialisedOneDoesNot) {
    const auto button = BootWithVideoButton("--ads nofill");
    Run("press Widget");
    // Cancelling returns the button to idle at once, yet the video that arrives later is still
    // played and answered.
    button->CancelAdShowRequest();
    EXPECT_EQ(button->GetState(), RewardedVideoButton::State::Idle);
    SetAds(SimulatedMediation::Mode::Finish);
    AwaitResult(2);
    EXPECT_EQ(results.back(), AdActionResultType::Success);

    // Takes the videos away again, so that the next press starts another wait.
    SetAds(SimulatedMediation::Mode::NoFill);
    Run("wait 10\npress Widget");
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results.back(), AdActionResultType::NotAvailable);
    button->Deinitialize();
    SetAds(SimulatedMediation::Mode::Finish);
    // As long as AwaitResult would wait at most, so the silence comes from the shutdown and not
    // from too short a wait.
    Run("wait 60");
    EXPECT_EQ(results.size(), 3);
}

}  // namespace

}  // namespace Inkvale
