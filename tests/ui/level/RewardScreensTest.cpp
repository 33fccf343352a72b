#include <memory>
#include <string>

#include "core/enums/CurrencyType.h"
#include "core/enums/ScreenType.h"
#include "core/shop/SkinShops.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/events/EventSystem.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardData.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/shop/skins/shooterskin/ShooterSkinType.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/hud/UiHudTop.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/ProposalResultScreen.h"
#include "ui/level/rewards/UiRewardElement.h"

namespace Inkvale {

namespace {

std::shared_ptr<RewardData> Money(float value, CurrencyType type = CurrencyType::Simple) {
    auto reward = Make<CurrencyReward>();
    reward->currencyType = type;
    reward->value = value;
    return reward;
}

std::shared_ptr<RewardData> Outfit(ShooterSkinType skin, RewardDataReceiveType receiveType = {}, float price = 0) {
    auto reward = Make<ShooterSkinReward>();
    reward->skinType = skin;
    reward->receiveType = receiveType;
    reward->priceType = CurrencyType::Simple;
    reward->price = price;
    return reward;
}

class RewardScreens : public MenuFixture {
protected:
    void OpenShop(const RewardList& offers, const std::string& options = {}) {
        BootMenu(options);
        Screens().HideAll(true);
        shop = Screens().ForceShowScreen(ScreenType::ShopResult).As<ProposalResultScreen>();
        shop->SetReward(offers);
        Run("wait 0.5");
    }

    void OpenUsualShop(const std::string& options = {}) {
        OpenShop(
            {Outfit(ShooterSkinType::Ninja, RewardDataReceiveType::Video),
             Outfit(ShooterSkinType::Viking, RewardDataReceiveType::Currency, 300), Money(100, CurrencyType::Premium)},
            options);
    }

    bool IsReceived(int cell) { return shop->GetComponentsInChildren<UiRewardElement>()[cell]->IsReceived(); }

    Ref<ProposalResultScreen> shop;
};

TEST_F(RewardScreens, AnAmountIsGrantedOnceAndCountedWhenItsTrailLands) {
    OpenUsualShop();
    EXPECT_FALSE(CanPress("NextButton"));
    Run("press FreeButton\npress FreeButton");
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), 100);
    EXPECT_FALSE(IsReceived(2));
    EXPECT_FALSE(Shows("100"));

    Run("wait 2.5");
    EXPECT_TRUE(IsReceived(2));
    EXPECT_TRUE(Shows("100"));
    EXPECT_TRUE(Shows("Continue"));
    Run("events\npress NextButton\nwait 1");
    EXPECT_EQ(CountEvents({"analytics", "shop_0", "close"}), 1);
}

TEST_F(RewardScreens, AnOutfitCostsItsPriceOrAWatchedVideo) {
    OpenUsualShop("--ads skip");
    Run("press WatchButton\nwait 10");
    EXPECT_FALSE(IsReceived(0));
    Balances().SetEarnedCurrency(CurrencyType::Simple, 299);
    Run("press BuyButton\nuntil screen OkayScreen\npress OkButton\nwait 0.5");
    EXPECT_FALSE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Viking));

    Balances().AddCurrency(CurrencyType::Simple, 1);
    Run("press BuyButton");
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), 0);
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Viking);

    OpenUsualShop();
    Run("press WatchButton\nwait 10");
    EXPECT_TRUE(IsReceived(0));
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Ninja);
}

TEST_F(RewardScreens, OfflineAVideoOfferOnlyExplainsItself) {
    OpenUsualShop("--offline");
    Run("press WatchButton\nuntil screen NoInternet\npress OkButton\nwait 0.5");
    EXPECT_FALSE(IsReceived(0));
    EXPECT_TRUE(CanPress("WatchButton"));
}

TEST_F(RewardScreens, AShopWithTheWrongNumberOfOffersClosesAndUnlocksInput) {
    OpenShop({Money(1)});
    EXPECT_TRUE(Screens().ActiveScreens().empty());
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
}

TEST_F(RewardScreens, OverlappingTrailsEachCallBackAndLeaveTheHudListening) {
    OpenUsualShop();
    int landings = 0;
    for (const float amount : {20.0f, 30.0f}) {
        shop->OnShouldApplyReward(Money(amount), [&] { ++landings; });
        Run("wait 0.2");
    }
    Run("wait 1");
    EXPECT_EQ(landings, 2);
    EXPECT_TRUE(Shows("50"));
    EXPECT_TRUE(shop->Hud()->IsSubscribed());

    shop->OnShouldApplyReward(Money(1), [&] { ++landings; });
    const auto effects = shop->GetComponentsInChildren<EffectHandler>();
    ASSERT_FALSE(effects.empty());
    shop->HideImmediately();
    for (const Ref<EffectHandler>& effect : effects) EXPECT_TRUE(effect->InPool());
    Run("wait 2");
    EXPECT_EQ(landings, 2);
}

TEST_F(RewardScreens, ASkinWaitsForThePopupUnlessItIsGrantedImmediately) {
    OpenUsualShop();
    int claims = 0;
    shop->OnShouldApplyReward(Make<ChestReward>(), [&] { ++claims; });
    shop->OnShouldApplyReward(
        Outfit(ShooterSkinType::Mummy), [&] { ++claims; }, true);
    EXPECT_EQ(claims, 1);

    shop->OnShouldApplyReward(Outfit(ShooterSkinType::Shark), [&] { ++claims; });
    Run("until screen SpinReward");
    EXPECT_EQ(std::pair(claims, Player().CurrentSkin()), std::pair(1, ShooterSkinType::Mummy));
    const auto shine = Screens().ActiveScreens().back()->GetComponentInChildren<EffectHandler>();
    Run("press ApplyButton\nwait 0.5");
    EXPECT_EQ(std::pair(claims, Player().CurrentSkin()), std::pair(2, ShooterSkinType::Shark));
    EXPECT_TRUE(shine->InPool());
}

TEST_F(RewardScreens, ABatchShowsItsSumsAndPutsOnItsLastSkin) {
    OpenUsualShop();
    shop->OnShouldApplyReward(
        {Outfit(ShooterSkinType::Mummy), Money(100), Money(250), Outfit(ShooterSkinType::Shark), Money(1500)});
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), 1850);
    Run("until screen SpinReward");
    const Ref<Transform> sums = Screens().ActiveScreens().back()->transform->Find("Panel/Several/Sums");
    const auto labels = sums->GetComponentsInChildren<UiText>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text(), "1.85K");
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Archer);
    Run("press ApplyButton");
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Shark);
}

}  // namespace

}  // namespace Inkvale
