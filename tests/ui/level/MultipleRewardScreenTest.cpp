/*
 * Opens the reward screen over the booted menu with lists of rewards and follows it page by page
 * until it hides. Open hands over rewards that are granted at once, while ShowGranted only
 * displays ones already given. On each page a test waits with UntilArmed, reads the page's rewards
 * or items, and then calls Skip, which leads to the next page or closes the screen. Balances,
 * bought skins and worn skins are read between these steps to show when each change happens.
 */
#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/Skin.h"
#include "engine/ui/graphics/Image.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"
#include "ui/level/rewards/multiple/UiRewardItems.h"

namespace Inkvale {
namespace {

class MultipleRewardScreenTest : public MenuFixture {
protected:
    // The rewards are granted inside SetupReward, so balances to compare with must be read before
    // this call.
    Ref<MultipleRewardScreen> Open(const RewardList& rewards) {
        const Ref<MultipleRewardScreen> screen =
            Screens().ForceShowScreen(ScreenType::MultipleReward).As<MultipleRewardScreen>();
        screen->SetupReward(rewards);
        return screen;
    }
    /// Long enough for a page to arm its skip button.
    void UntilArmed(const MultipleRewardScreen& screen) {
        // The page is tested for null first, because the condition may be polled while there is no
        // current page.
        driver->WaitUntil([&] { return screen.CurrentPage() && screen.CurrentPage()->IsSkipArmed(); },
                          "the page never armed its skip button", 20);
    }
    // The wait leaves time for the next page to appear or the screen to hide, so callers can check
    // either straight away. Call UntilArmed first.
    void Skip() { Run("press ContinueButton\nwait 3"); }

    static std::vector<MultipleRewardType> Views(const MultipleRewardScreen& screen) {
        std::vector<MultipleRewardType> types;
        // Passing false asks for the view a reward has on its own; with true, coins become
        // CurrencySmallIcon.
        for (const UiRewardItem* item : screen.CurrentPage()->LayoutHelper()->RewardItems())
            types.push_back(UiRewardLayout::ToMultipleRewardType(item->Reward().get(), false));
        return types;
    }

    static std::shared_ptr<CurrencyReward> Coins(float value, CurrencyType type = CurrencyType::Simple) {
        auto coins = Make<CurrencyReward>();
        coins->currencyType = type;
        coins->value = value;
        return coins;
    }
    // The reward class is named by the caller and the skin's type is deduced, so one helper serves
    // both weapon and shooter skins.
    template <class Reward>
    static std::shared_ptr<Reward> Skin(auto type) {
        auto skin = Make<Reward>();
        skin->skinType = type;
        return skin;
    }
};

TEST_F(MultipleRewardScreenTest, AChestPageComesFirstThenTheRestAndAllIsGrantedBeforeTheFirstPage) {
    BootMenu();
    auto chest = Make<ChestReward>();
    chest->chestType = ChestType::Blue;
    auto katana = Skin<WeaponSkinReward>(WeaponSkinType::KatanaDefault);
    const int coins = static_cast<int>(Balances().GetEarnedCurrency(CurrencyType::Simple));
    const Ref<MultipleRewardScreen> screen = Open({chest, Coins(500), katana});
    // At least 500 more, not exactly, because the chest's own contents are granted too and may
    // include coins. From 200 coins the balance must reach 700 or above.
    EXPECT_GE(Balances().GetEarnedCurrency(CurrencyType::Simple), coins + 500) << "opened at once";
    EXPECT_TRUE(Shops().WeaponSkins()->IsBought(WeaponSkinType::KatanaDefault));
    // The chest has been opened by now, before its page is skipped; the page must then show these
    // same contents.
    ASSERT_TRUE(chest->ContainedRewards().has_value());

    EXPECT_TRUE(dynamic_cast<ChestRewardBehaviour*>(screen->CurrentPage()));
    UntilArmed(*screen);
    EXPECT_EQ(screen->CurrentPage()->Rewards(), *chest->ContainedRewards());
    // The coins and the katana are still to come, and they share the next page.
    EXPECT_EQ(screen->CurrentPage()->RemainingRewards().size(), 2u);
    Skip();

    ASSERT_TRUE(dynamic_cast<SingleRewardBehaviour*>(screen->CurrentPage()));
    UntilArmed(*screen);
    EXPECT_THAT(Views(*screen),
                testing::UnorderedElementsAre(MultipleRewardType::WeaponSkin, MultipleRewardType::Currency));
    EXPECT_EQ(UiRewardLayout::ToMultipleRewardType(Coins(1).get(), true), MultipleRewardType::CurrencySmallIcon)
        << "beside a skin, coins get the small view";
    Skip();
    // The skin was bought when the batch opened, but whether it is worn is checked only after its
    // page is skipped.
    EXPECT_EQ(Player().GetCurrentWeaponSkin(
                  IngameData::Settings().weaponSkinSettings->GetWeaponType(WeaponSkinType::KatanaDefault)),
              WeaponSkinType::KatanaDefault)
        << "the skin is put on";
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
}

TEST_F(MultipleRewardScreenTest, RewardsGrantedBeforeTheScreenAreOnlyShownAndAChestShowsWhatItHeld) {
    BootMenu();
    auto chest = Make<ChestReward>();
    chest->chestType = ChestType::Blue;
    const RewardList held{Coins(70), Coins(3, CurrencyType::Premium)};
    // Gives the chest its contents in advance, so its page has to show this list rather than roll
    // a new one.
    chest->KeepOpened(held);
    auto katana = Skin<WeaponSkinReward>(WeaponSkinType::KatanaDefault);
    const float coins = Balances().GetEarnedCurrency(CurrencyType::Simple);
    const float gems = Balances().GetEarnedCurrency(CurrencyType::Premium);
    const Ref<MultipleRewardScreen> screen =
        Screens().ForceShowScreen(ScreenType::MultipleReward).As<MultipleRewardScreen>();
    screen->ShowGranted({chest, Coins(500), katana});

    UntilArmed(*screen);
    EXPECT_EQ(screen->CurrentPage()->Rewards(), held) << "not rolled again";
    Skip();
    UntilArmed(*screen);
    Skip();
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
    // Neither the 500 coins nor the 70 held in the chest may reach the balance, which must be the
    // same as before the screen opened.
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), coins) << "nothing granted";
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), gems);
    EXPECT_FALSE(Shops().WeaponSkins()->IsBought(WeaponSkinType::KatanaDefault));
}

TEST_F(MultipleRewardScreenTest, TheChestWearsItsTypesSkinAndEachCurrencyItsPicture) {
    BootMenu();
    auto chest = Make<ChestReward>();
    chest->chestType = ChestType::Violet;
    const Ref<MultipleRewardScreen> screen = Open({chest, Coins(5, CurrencyType::Premium)});
    Run("wait 0.1");
    std::vector<std::string> skins;
    for (const Ref<SkeletonGraphic>& rig : screen->GetComponentsInChildren<SkeletonGraphic>()) {
        // Rigs that are not ready or wear no skin are passed over. Other rigs on the screen may
        // add names, so the check asks only that violet is among them.
        if (rig->IsValid() && rig->GetSkeleton()->GetSkin()) skins.push_back(rig->GetSkeleton()->GetSkin()->Name());
    }
    EXPECT_THAT(skins, testing::Contains("violet"));
    UntilArmed(*screen);
    Skip();

    UntilArmed(*screen);
    const auto items = screen->CurrentPage()->LayoutHelper()->RewardItems();
    ASSERT_EQ(items.size(), 1u);
    std::vector<std::string> pictures;
    // Images without a sprite have no path to read and are skipped.
    for (const Ref<Image>& image : items.front()->GetComponentsInChildren<Image>())
        if (image->sprite) pictures.push_back(image->sprite->Path());
    EXPECT_THAT(pictures, testing::Contains("ui/icons/gem"));
}

TEST_F(MultipleRewardScreenTest, EachSkinHasItsPageAndTheOthersComeWithTheFirst) {
    BootMenu();
    auto first = Skin<ShooterSkinReward>(ShooterSkinType::Overlord);
    auto second = Skin<ShooterSkinReward>(ShooterSkinType::Harry);
    auto gems = Coins(100, CurrencyType::Premium);
    const Ref<MultipleRewardScreen> screen = Open({first, second, gems});
    UntilArmed(*screen);
    // The gems join the first skin's page, which leaves the second skin alone on the next one.
    EXPECT_EQ(screen->CurrentPage()->Rewards(), (RewardList{first, gems}));
    Skip();
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Overlord);
    UntilArmed(*screen);
    EXPECT_EQ(screen->CurrentPage()->Rewards(), (RewardList{second}));
    Skip();
    // Each skip puts on its page's skin, so the order of the list decides the final outfit:
    // Overlord first, then Harry over it.
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Harry) << "the last page's skin is worn";
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
}

TEST_F(MultipleRewardScreenTest, ATapSpeedsAPageUpUntilItsSkipIsArmedAndAnEmptyBatchHidesAtOnce) {
    BootMenu();
    const Ref<MultipleRewardScreen> screen = Open({Coins(10), Coins(20, CurrencyType::Premium)});
    // The check has to come soon after the tap, because the faster time lasts only until the skip
    // button is armed.
    Run("wait 0.1\ntap 10 10\nwait 0.05");
    EXPECT_GT(Time::Scale(), 1.0f) << "the first touch sets the league's time scale";
    UntilArmed(*screen);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    Skip();
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);

    // An empty list has no page to arm or skip, so the screen must close without a press.
    Open({});
    Run("wait 1");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
}

TEST_F(MultipleRewardScreenTest, ABatchWithoutAFittingLayoutIsLoggedShowsNothingAndCanStillBeClaimed) {
    BootMenu();
    RewardList many;
    // Seven coin rewards of 1 to 7 are more than the layouts provide for.
    for (int i = 1; i <= 7; ++i) many.push_back(Coins(static_cast<float>(i)));
    // Empties the log, so the single message counted below comes from this batch.
    Events();
    const Ref<MultipleRewardScreen> screen = Open(many);
    UntilArmed(*screen);
    EXPECT_EQ(CountEvents({"Not implemented logic. Rewards count: 7"}), 1);
    // The page itself exists and arms its button; only its items are missing, which is why Skip
    // still works.
    EXPECT_TRUE(screen->CurrentPage()->LayoutHelper()->RewardItems().empty());
    Skip();
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward)) << "the sequence goes on";
}

}  // namespace
}  // namespace Inkvale
