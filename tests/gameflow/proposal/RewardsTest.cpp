/*
 * Tests rewards from the offer to the save: packs are built, rewards are shown on screens, paid
 * for, granted and stored, and grants are told apart by their claims. The tests run on the booted
 * menu, pressing buttons and moving the clock by script. Booting a second time within a test
 * stands for a restart that keeps the save, so what is read after it must have been stored.
 */
#include <set>
#include <string>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/enums/ScreenType.h"
#include "core/rewards/RewardDataSerialization.h"
#include "core/settings/IngameData.h"
#include "core/shop/SkinShops.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/base/Journal.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"
#include "gameflow/proposal/result/CurrencyProposal.h"
#include "gameflow/proposal/result/LevelSkip.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/SpinRouletteReward.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "gameflow/proposal/skins/VideoShooterSkin.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/ProposalResultScreen.h"

namespace Inkvale {
namespace {

class RewardsTest : public MenuFixture {
protected:
    // Asks the running game at each call, since a test may boot it again.
    static IProposalService& Proposals() { return *Game().ProposalService(); }

    static void ExpectSoundOffers(const RewardList& offers) {
        // A failed ASSERT leaves only this function; the caller wraps it in
        // ASSERT_NO_FATAL_FAILURE so that the test stops too.
        ASSERT_EQ(offers.size(), 3u);
        // A set of pointers: this asks for three separate objects, not for three different
        // contents.
        EXPECT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
        for (const auto& offer : offers) {
            ASSERT_TRUE(offer);
            SCOPED_TRACE(offer->RewardText());
            EXPECT_TRUE(offer->IsAvailableForRewardPack());
            // A price counts only when it is above zero and names a currency; an offer without one
            // has to be for a video, so nothing is free.
            const bool isPriced = offer->IsPurchasable() && offer->price > 0 && offer->priceType != CurrencyType::None;
            EXPECT_TRUE(isPriced || offer->IsForVideo());
        }
    }
};

TEST_F(RewardsTest, ShopsFillWithNothingFreeOrOwnedUntilEverySkinIsSoldAndAfter) {
    BootMenu();
    for (int show = 0; show < 40; ++show) {
        SCOPED_TRACE(show);
        // Shows 0 to 29 use up the shops bit by bit, as the first offer of each pack is opened.
        // Then every shooter and weapon skin is opened at once, and shows 30 to 39 ask for packs 0
        // to 9 again with none of those left to sell.
        if (show == 30) {
            Shops().ShooterSkins()->OpenAll();
            Shops().WeaponSkins()->OpenAll();
        }
        for (const auto* link :
             {&IngameData::Settings().shopResultSettings, &IngameData::Settings().premiumShopResultSettings}) {
            const RewardList offers = (*link)->GetRewardPack(show % 30);
            ASSERT_NO_FATAL_FAILURE(ExpectSoundOffers(offers));
            offers.front()->Open();
        }
    }
}

TEST_F(RewardsTest, TheShopIsDueAtItsFirstLevelAndThenEveryNinth) {
    BootMenu();
    ShopResultController& shop = *Proposals().ShopResultController();
    SetFinishedLevels(6);
    EXPECT_FALSE(shop.IsAvailable(GameMode::Draw));
    SetFinishedLevels(7);
    EXPECT_TRUE(shop.IsAvailable(GameMode::Draw));
    // Counting starts anew here: the loop finds the shop closed before each of nine completed
    // levels, and it is due again after the ninth.
    shop.MarkProposed(GameMode::Draw);
    for (int level = 0; level < 9; ++level) {
        EXPECT_FALSE(shop.IsAvailable(GameMode::Draw)) << level;
        shop.IncrementCompletedLevels(GameMode::Draw);
    }
    EXPECT_TRUE(shop.IsAvailable(GameMode::Draw));
    // This switch wins over the count, which has just made the shop due.
    shop.SetUaAllow(false);
    EXPECT_FALSE(shop.IsAvailable(GameMode::Draw));
}

TEST_F(RewardsTest, StoredRewardsKeepTheirKindAndAnUnknownKindIsNoReward) {
    BootMenu();
    const auto gems = Make<CurrencyReward>();
    gems->currencyType = CurrencyType::Premium;
    gems->value = 50;
    const RewardDataSerializationArray stored("rewards");
    // Three entries go in and two come out: the null one is left out, and the rest keep their
    // order.
    stored.SetData({gems, nullptr, Make<SpinRouletteCashReward>()});
    const RewardList read = stored.Data();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(gems->IsEqualsReward(read[0].get()));
    EXPECT_EQ(read[1]->Type(), RewardType::SpinRouletteCash);

    // The list is stored as an array of JSON texts; this one names a class that no reward has, and
    // it is skipped rather than read as null.
    CustomPreferenceStore::SetString("rewards", R"(["{\"AssemblyQualifiedName\":\"Inkvale.Proposal.Gone\"}"])");
    EXPECT_TRUE(stored.Data().empty());
}

TEST_F(RewardsTest, ACurrencyRewardIsStoredNamedAndComparedAsOthersExpectIt) {
    BootMenu();
    const auto gems = Make<CurrencyReward>();
    gems->currencyType = CurrencyType::Premium;
    gems->value = 50;
    gems->weight = 10;
    RewardDataSerialization("one_reward").SetData(gems.get());
    // A JSON text, kept as a JSON string.
    EXPECT_EQ(
        Json::Parse(CustomPreferenceStore::GetString("one_reward")).AsString(),
        R"({"AssemblyQualifiedName":"Inkvale.Proposal.CurrencyReward, Inkvale, Version=0.0.0.0, Culture=neutral, )"
        R"(PublicKeyToken=null","weight":10,"receiveType":0,"price":0.0,"priceType":0,"weightFromPack":0,)"
        R"("currencyType":2,"value":50.0})");

    // With no currency set, the reward is of Simple, as its text shows. That text cuts 1500.7 down
    // to 1500, while the text for the screen shortens it to 1.5K.
    const auto coins = Make<CurrencyReward>();
    coins->value = 1500.7f;
    EXPECT_EQ(coins->RewardText(), "Simple_currency_1500");
    EXPECT_EQ(coins->UiRewardText(), "1.5K");
    const auto ten = Make<CurrencyReward>(), almostTen = Make<CurrencyReward>();
    ten->value = 10;
    almostTen->value = 10.0001f;
    // Amounts are compared without tolerance: a float can tell 10.0001 from 10.
    EXPECT_FALSE(ten->IsEqualsReward(almostTen.get()));
    EXPECT_FALSE(coins->IsEqualsReward(nullptr));
}

TEST_F(RewardsTest, ClaimingTheOfferedSkinOwnsAndWearsThatVerySkin) {
    BootMenu();
    SkinProposalStatistic& proposal = *Proposals().SkinProposal();
    // Kept before the claim, because claiming moves the proposal on to another skin that is not
    // owned yet.
    const ShooterSkinType offered = proposal.CurrentSkinTypeToPropose();
    proposal.ClaimCurrentSkin();
    EXPECT_EQ(CountEvents({"skin_unlock", "shooterskintype", "reward_screen"}), 1);
    EXPECT_FALSE(Shops().ShooterSkins()->IsBought(proposal.CurrentSkinTypeToPropose()));

    BootMenu();
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(offered));
    EXPECT_EQ(Player().CurrentSkin(), offered);
}

TEST_F(RewardsTest, ASkinPanelAlertsTwoHoursAfterAGrantAcrossARestart) {
    const auto panel = [] { return Proposals().VideoShooterSkinProposal(); };
    BootMenu();
    SetFinishedLevels(4);
    EXPECT_TRUE(panel()->CanPropose());
    EXPECT_FALSE(panel()->CanShowAlert());
    panel()->Propose(nullptr);
    IngameData::Settings().shooterSkinPanelsSettings->MarkVideoWatched(nullptr);

    // From 11:58 the clock goes on by 240 seconds to 12:02. For a grant at 10:00 the two hours end
    // at 12:00, so one check falls two minutes before and the other two minutes after.
    BootMenu("--clock 2026-01-05T11:58:00Z");
    EXPECT_FALSE(panel()->CanPropose());
    const Ref<Transform> dot =
        Screens().ActiveScreens().at(0)->transform->Find("Layout/Bottom/OutfitsButton/Body/AlertDot");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->sceneObject->IsActiveSelf());
    Run("clock 240\nwait 1");
    EXPECT_TRUE(panel()->CanShowAlert());
    EXPECT_TRUE(dot->sceneObject->IsActiveSelf()) << "the outfits button alerts two hours after the grant";
    panel()->OnProposalWasShown();
    EXPECT_FALSE(panel()->CanShowAlert());
}

TEST_F(RewardsTest, APanelGrantsOneSkinForPressesDuringItsVideoAndKeepsItAndItsCooldownAcrossARestart) {
    const auto owned = [] { return Shops().ShooterSkins()->BoughtItems().size(); };
    BootMenu();
    SetFinishedLevels(5);
    const std::size_t before = owned();
    // Put together before the press, with the count of shows as it stands then; a later count
    // could name another show.
    const std::string claim =
        "skin_panel:" + std::string(Proposals().UiPanelShooterSkinRewardController()->Settings()->Name()) + ":" +
        std::to_string(Proposals().UiPanelShooterSkinRewardController()->ShowsCount());
    Run("press OutfitsButton\nuntil screen OutfitsSkinScreen\nwait 0.5");
    Events();
    Run("press WatchButton\nwait 0.2");
    EXPECT_FALSE(CanPress("WatchButton")) << "the panel takes no second press while its video plays";
    Run("until screen SpinReward\nwait 0.5");
    EXPECT_EQ(owned(), before + 1);
    const std::vector<std::string> grants = Grants();
    ASSERT_EQ(grants.size(), 1u);
    // A grant reads as its reward, a blank and the claim, so only the claim is compared and the
    // skin that came up is left open.
    EXPECT_TRUE(grants[0].ends_with(" " + claim)) << grants[0] << ", the panel's outfit of this show";
    EXPECT_EQ(Proposals().VideoShooterSkinProposal()->SuccessfulProposeCount(), 1);

    BootMenu();
    EXPECT_EQ(owned(), before + 1) << "the popup was never closed, yet the skin is kept";
    EXPECT_FALSE(Proposals().UiPanelShooterSkinRewardController()->Settings()->IsCoolDownExpired());
    EXPECT_FALSE(Proposals().VideoShooterSkinProposal()->CanPropose());
    EXPECT_EQ(Proposals().VideoShooterSkinProposal()->SuccessfulProposeCount(), 1);
}

TEST_F(RewardsTest, AShopOfferPressedTwiceIsPaidAndGrantedOnceAlsoAcrossARestartDuringItsTrail) {
    BootMenu();
    // Has no receive type set, and is taken with FreeButton below; the outfit costs 300 and the
    // video offer stays untouched.
    auto coins = Make<CurrencyReward>();
    coins->currencyType = CurrencyType::Premium;
    coins->value = 100;
    auto outfit = Make<ShooterSkinReward>();
    outfit->skinType = ShooterSkinType::Viking;
    outfit->receiveType = RewardDataReceiveType::Currency;
    outfit->priceType = CurrencyType::Simple;
    outfit->price = 300;
    auto video = Make<ShooterSkinReward>();
    video->skinType = ShooterSkinType::Ninja;
    video->receiveType = RewardDataReceiveType::Video;
    Screens().HideAll(true);
    Screens().ForceShowScreen(ScreenType::ShopResult).As<ProposalResultScreen>()->SetReward({video, outfit, coins});
    Run("wait 0.5");
    // Enough for two outfits: 300 left shows one payment, where a second would leave 0.
    Balances().SetEarnedCurrency(CurrencyType::Simple, 600);
    const int premiumBefore = static_cast<int>(Balances().GetEarnedCurrency(CurrencyType::Premium));

    Run("press BuyButton");
    EXPECT_FALSE(CanPress("BuyButton")) << "a bought offer takes no second press";
    Run("press FreeButton\npress FreeButton");
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), 300);
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), premiumBefore + 100);
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Viking));

    // Booted with no wait after the presses, so the balances and the outfit must be stored when
    // the press is handled, not when the trail ends.
    BootMenu();
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), 300);
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), premiumBefore + 100);
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Viking));
    EXPECT_FALSE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Ninja));
}

TEST_F(RewardsTest, AnOfferIsClaimedByItsVisitFromWhatTheSaveHoldsAndByItsCell) {
    BootMenu("--pref levels_count=17");
    // The stored count of shows; else the claim that led to the visit; else the count of levels started.
    EXPECT_EQ(IProposalRewardScreen::VisitClaim("ShopResult", 4), "ShopResult:4");
    {
        // The claim holds until the block ends, so the same call with -1 gives another answer
        // within the block than after it.
        const Journal::Claim point("boltreach:2:point:5");
        EXPECT_EQ(IProposalRewardScreen::VisitClaim("ShopResult", -1), "boltreach:2:point:5>ShopResult");
    }
    EXPECT_EQ(IProposalRewardScreen::VisitClaim("ShopResult", -1), "ShopResult:level:17");

    auto gems = Make<CurrencyReward>();
    gems->currencyType = CurrencyType::Premium;
    gems->value = 100;
    auto outfit = Make<ShooterSkinReward>();
    outfit->skinType = ShooterSkinType::Viking;
    outfit->receiveType = RewardDataReceiveType::Currency;
    outfit->priceType = CurrencyType::Simple;
    outfit->price = 300;
    Screens().HideAll(true);
    const Ref<ProposalResultScreen> shop = Screens().ForceShowScreen(ScreenType::ShopResult).As<ProposalResultScreen>();
    shop->SetVisitClaim("ShopResult:4");
    shop->SetReward({outfit, gems, Make<CurrencyReward>(*gems)});
    Run("wait 0.5");
    Balances().SetEarnedCurrency(CurrencyType::Simple, 600);
    Events();
    // The waits let the first free offer finish, so the second press of FreeButton reaches the
    // copy in the last cell.
    Run("press BuyButton\nwait 0.1\npress FreeButton\nwait 2\npress FreeButton\nwait 2");
    // The same amount in two cells is two claims.
    EXPECT_EQ(Grants(), (std::vector<std::string>{"ShooterSkinType.Viking ShopResult:4:0", "Premium ShopResult:4:1",
                                                  "Premium ShopResult:4:2"}));
}

TEST_F(RewardsTest, ALevelSkipTellsWhetherItsVideoWasWatchedAndExplainsAMissingConnection) {
    struct Row {
        const char* options;
        bool isSkipped;
        bool showsNoInternet;
    };
    // In the last row the advert would finish, yet the proposal is switched off and answers false;
    // in the row before it no advert is needed and the answer is true.
    for (const Row& row : {Row{"--ads finish", true, false}, Row{"--ads skip", false, false},
                           Row{"--offline", false, true}, Row{"--ab isSkipLevelNeedRewardVideo=false", true, false},
                           Row{"--ab isSkipLevelProposalEnabled=false --ads finish", false, false}}) {
        SCOPED_TRACE(row.options);
        BootMenu(row.options);
        // A list rather than one flag, so that a missing answer or a second one fails the check.
        std::vector<bool> answers;
        Proposals().LevelSkipProposal()->Propose([&answers](bool isSkipped) { answers.push_back(isSkipped); });
        Run("wait 10");
        EXPECT_EQ(answers, std::vector<bool>{row.isSkipped});
        EXPECT_EQ(Screens().IsScreenActive(ScreenType::NoInternet), row.showsNoInternet);
    }
}

TEST_F(RewardsTest, AnAmountThatIsNotHeldIsNotTakenAndShowsTheNotEnoughPopup) {
    BootMenu();
    Balances().SetEarnedCurrency(CurrencyType::Premium, 3);
    std::vector<bool> answers;
    const auto answer = [&answers](bool isPaid) { answers.push_back(isPaid); };

    // Five are asked and three are held: nothing is taken, and the popup is closed before the next
    // proposal.
    CurrencyProposal(5, CurrencyType::Premium, Game().PlayerStatisticService()).Propose(answer);
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), 3);
    Run("until screen OkayScreen\npress OkButton\nwait 0.5");

    // Exactly the amount held is enough and leaves 0. Each of the two proposals answers once, in
    // order.
    CurrencyProposal(3, CurrencyType::Premium, Game().PlayerStatisticService()).Propose(answer);
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), 0);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Inkvale
