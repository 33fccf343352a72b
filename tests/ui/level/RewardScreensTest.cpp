/*
 * Checks how rewards are granted by the shop of three offers, by the popup that presents a skin
 * and by a single offer cell. A test opens the shop on a freshly booted menu, then presses a
 * cell's button or hands the shop a reward directly through OnShouldApplyReward. Amounts reach the
 * balance at once, while the counter on the screen follows when the trail lands. Skins go through
 * the SpinReward popup and are put on when ApplyButton is pressed, unless they are granted
 * immediately.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/enums/ScreenType.h"
#include "core/rewards/RewardData.h"
#include "core/settings/IngameData.h"
#include "core/shop/SkinShops.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/effects/EffectHandler.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/rewards/PetSkinReward.h"
#include "pets/ui/PetUiSettings.h"
#include "presentation/hud/UiHudTop.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/ProposalResultScreen.h"
#include "ui/level/rewards/UiRewardElement.h"
#include "ui/level/rewards/UiRewardReceiveScreen.h"

namespace Inkvale {

namespace {

std::shared_ptr<RewardData> Money(float value, CurrencyType type = CurrencyType::Simple) {
    auto reward = Make<CurrencyReward>();
    reward->currencyType = type;
    reward->value = value;
    return reward;
}

// The price is in Simple currency and stays 0 unless given; it matters for offers received for
// Currency.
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
    // Boots the menu anew and hides every screen, so that the shop is the only one open. The
    // offers are set after the screen is shown, and the wait lets it settle before a test presses
    // anything.
    void OpenShop(const RewardList& offers, const std::string& options = {}) {
        BootMenu(options);
        Screens().HideAll(true);
        shop = Screens().ForceShowScreen(ScreenType::ShopResult).As<ProposalResultScreen>();
        shop->SetReward(offers);
        Run("wait 0.5");
    }

    // The order of the offers is the order of the cells: 0 is the outfit for a video, 1 the outfit
    // for 300 coins and 2 the free 100 gems. The tests use these numbers with IsReceived.
    void OpenUsualShop(const std::string& options = {}) {
        OpenShop(
            {Outfit(ShooterSkinType::Ninja, RewardDataReceiveType::Video),
             Outfit(ShooterSkinType::Viking, RewardDataReceiveType::Currency, 300), Money(100, CurrencyType::Premium)},
            options);
    }

    // The cell is an index into the shop's elements and is not checked, so the shop must still be
    // open with its offers set.
    bool IsReceived(int cell) { return shop->GetComponentsInChildren<UiRewardElement>()[cell]->IsReceived(); }

    Ref<ProposalResultScreen> shop;
};

TEST_F(RewardScreens, AnAmountIsGrantedOnceAndCountedWhenItsTrailLands) {
    OpenUsualShop();
    EXPECT_FALSE(CanPress("NextButton"));
    // The second press follows before the trail has landed. The balance is 100 and not 200, so the
    // first press already closes the offer, although the cell is marked as received and the
    // counter moves only on landing.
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
    // With skipped ads the video closes without paying, so the cell must stay open.
    OpenUsualShop("--ads skip");
    Run("press WatchButton\nwait 10");
    EXPECT_FALSE(IsReceived(0));
    // 299 is one coin short of the price of 300, so the press leads to a message and buys nothing.
    // One more coin makes it exactly enough: the balance falls to 0, and the outfit is put on
    // without a popup.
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
    // Without a connection the press opens an explanation instead of a video, and the offer has to
    // remain available for a later try.
    OpenUsualShop("--offline");
    Run("press WatchButton\nuntil screen NoInternet\npress OkButton\nwait 0.5");
    EXPECT_FALSE(IsReceived(0));
    EXPECT_TRUE(CanPress("WatchButton"));
}

TEST_F(RewardScreens, AShopWithTheWrongNumberOfOffersClosesAndUnlocksInput) {
    // One offer where the shop takes three. SetReward then closes the shop, and whatever lock
    // opening it put on the input must be released, or the menu would no longer react.
    OpenShop({Money(1)});
    EXPECT_TRUE(Screens().ActiveScreens().empty());
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
}

TEST_F(RewardScreens, OverlappingTrailsEachCallBackAndLeaveTheHudListening) {
    OpenUsualShop();
    int landings = 0;
    // The second trail starts 0.2 seconds after the first, while that one is still on its way.
    // Both must call back, and the counter must end at 20 + 30 = 50.
    for (const float amount : {20.0f, 30.0f}) {
        shop->OnShouldApplyReward(Money(amount), [&] { ++landings; });
        Run("wait 0.2");
    }
    Run("wait 1");
    EXPECT_EQ(landings, 2);
    EXPECT_TRUE(Shows("50"));
    EXPECT_TRUE(shop->Hud()->IsSubscribed());

    // This trail is cut off by hiding the shop. Its effects go back to the pool at once and its
    // callback never runs, so the count stays at 2. The effects are collected before the hide so
    // that they can still be checked after it.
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
    // The last argument grants the outfit at once, without a popup. No script runs between these
    // calls and the check, so the single claim and the worn outfit come from within the calls
    // themselves.
    shop->OnShouldApplyReward(
        Outfit(ShooterSkinType::Mummy), [&] { ++claims; }, true);
    EXPECT_EQ(claims, 1);

    shop->OnShouldApplyReward(Outfit(ShooterSkinType::Shark), [&] { ++claims; });
    Run("until screen SpinReward");
    // While the popup is open nothing has been claimed for the new skin and the old one is still
    // worn; both change with ApplyButton.
    EXPECT_EQ(std::pair(claims, Player().CurrentSkin()), std::pair(1, ShooterSkinType::Mummy));
    const auto shine = Screens().ActiveScreens().back()->GetComponentInChildren<EffectHandler>();
    Run("press ApplyButton\nwait 0.5");
    EXPECT_EQ(std::pair(claims, Player().CurrentSkin()), std::pair(2, ShooterSkinType::Shark));
    EXPECT_TRUE(shine->InPool());
}

TEST_F(RewardScreens, ABatchShowsItsSumsAndPutsOnItsLastSkin) {
    OpenUsualShop();
    // The amounts share a currency, so they are added up into a single label: 100 + 250 + 1500 =
    // 1850, shown as "1.85K". They are in the balance before the popup opens. Of the two outfits
    // the last one is worn, and not before the popup is applied.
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

TEST_F(RewardScreens, EachKindOfSkinShowsAloneOnThePopupAndIsWornOnceApplied) {
    OpenUsualShop();
    const auto& settings = IngameData::Settings();
    auto weapon = Make<WeaponSkinReward>();
    weapon->skinType = WeaponSkinType::KatanaDefault;
    auto pet = Make<PetSkinReward>();
    pet->skinType = PetSkinType::VampireBat;
    // Each case names the picture that the popup must show, which also selects the detailed checks
    // further down, and carries its own test of whether the skin is worn.
    const struct {
        std::shared_ptr<RewardData> reward;
        std::string picture;
        std::function<bool()> isWorn;
    } cases[] = {
        {Outfit(ShooterSkinType::Mummy), "Outfit", [] { return Player().CurrentSkin() == ShooterSkinType::Mummy; }},
        {weapon, "Weapon",
         [&] {
             // The worn weapon skin is kept per type of weapon, so the type that this skin belongs
             // to is looked up first.
             return Player().GetCurrentWeaponSkin(settings.weaponSkinSettings->GetWeaponType(weapon->skinType)) ==
                    WeaponSkinType::KatanaDefault;
         }},
        {pet, "Pet", [] { return Player().CurrentPetSkin() == PetSkinType::VampireBat; }},
    };
    for (const auto& [reward, picture, isWorn] : cases) {
        SCOPED_TRACE(picture);
        shop->OnShouldApplyReward(reward);
        Run("until screen SpinReward\nwait 0.5");
        // Owning and wearing are separate steps: by the time the popup is up the skin is already
        // owned and has left the reward packs, but it is not worn until ApplyButton is pressed.
        EXPECT_FALSE(reward->IsAvailableForRewardPack()) << "it is owned";
        EXPECT_FALSE(isWorn());

        const Ref<Transform> face = Screens().ActiveScreens().back()->transform->Find("Panel/Single");
        // Runs through all three kinds and not just the expected one, so a picture or caption left
        // over from the previous case is found as well. The weapon's picture sits one level
        // deeper, on its stand, while its caption does not.
        for (const auto& [kind, path] :
             {std::pair("Outfit", "Outfit"), std::pair("Weapon", "WeaponStand/Weapon"), std::pair("Pet", "Pet")}) {
            EXPECT_EQ(face->Find(path)->sceneObject->IsActiveSelf(), kind == picture) << kind;
            EXPECT_EQ(face->Find(kind + std::string("Caption"))->sceneObject->IsActiveSelf(), kind == picture) << kind;
        }
        EXPECT_FALSE(Screens().ActiveScreens().back()->transform->Find("Panel/Several")->sceneObject->IsActiveSelf());
        if (picture == "Outfit") {
            const auto figure = face->Find("Outfit")->GetComponentInChildren<SkeletonGraphic>();
            const auto& dances = settings.shooterAnimationSettings->danceAnimations;
            // The dance may be any from the settings, so the test asks whether the list contains
            // it. It has to play once and not loop.
            const Ref<TrackEntry> dance = figure->GetAnimationState()->Current(0);
            ASSERT_TRUE(dance);
            EXPECT_THAT(dances, testing::Contains(dance->Animation().name));
            EXPECT_FALSE(dance->IsLooping());
        } else if (picture == "Weapon") {
            const auto icon = face->Find("WeaponStand/Weapon")->GetComponent<Image>();
            EXPECT_EQ(icon->sprite, settings.weaponSkinSettings->TryGetSkinUiResultSprite(weapon->skinType));
            EXPECT_EQ(icon->transform->LocalScale(), Vector3(1.0f));
        } else {
            EXPECT_EQ(face->Find("Pet")->GetComponent<SkeletonGraphic>()->skeletonData,
                      settings.pets.uiSettings->FindMainMenuSkeletonData(pet->skinType));
        }
        Run("press ApplyButton\nwait 1");
        EXPECT_TRUE(isWorn());
        // The popup must be gone before the next case, or its wait for SpinReward would be met by
        // this old popup.
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinReward));
    }
}

TEST_F(RewardScreens, ASecondPopupTakesThePlaceOfTheFirstWithItsOwnShine) {
    OpenUsualShop();
    int hidden = 0;
    UiRewardReceiveScreen::Present(Outfit(ShooterSkinType::Mummy), "FxGUICharacterOpenShine", [&] { ++hidden; });
    Run("until screen SpinReward\nwait 0.5");
    const Ref<EffectHandler> first = Screens().ActiveScreens().back()->GetComponentInChildren<EffectHandler>();
    ASSERT_TRUE(first);

    // Presented while the first popup is still open. The first must run its callback, return its
    // shine to the pool and disappear, which leaves one popup with the new effect.
    UiRewardReceiveScreen::Present(Outfit(ShooterSkinType::Shark), "FxGUIMonopolyRewardOpenShine", [&] { ++hidden; });
    Run("wait 1");
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(first->InPool());
    const auto popups = Scene::Get().FindAll<UiRewardReceiveScreen>();
    ASSERT_EQ(popups.size(), 1u);
    const Ref<EffectHandler> second = popups[0]->GetComponentInChildren<EffectHandler>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Name(), "FxGUIMonopolyRewardOpenShine");

    // A key given after the reward leaves the running shine alone.
    popups[0]->SetupFxKey("FxGUICharacterOpenShine");
    // Replaces the reward of the open popup, so ApplyButton puts on Viking and not Shark. The
    // effect stays the same object, and closing runs the second callback, which brings the count
    // to 2.
    popups[0]->SetupReward(Outfit(ShooterSkinType::Viking));
    EXPECT_EQ(popups[0]->GetComponentInChildren<EffectHandler>(), second);
    Run("press ApplyButton\nwait 1");
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Viking);
}

TEST_F(RewardScreens, APopupWithoutARewardShowsNoSkinAndStillCloses) {
    OpenUsualShop();
    bool isHidden = false;
    // With an empty pointer the panel for a single reward still opens, but none of the three kinds
    // may be active on it. ApplyButton then closes the popup and runs the callback without
    // changing the outfit.
    UiRewardReceiveScreen::Present(std::shared_ptr<RewardData>(), "FxGUICharacterOpenShine", [&] { isHidden = true; });
    Run("until screen SpinReward\nwait 0.5");
    const Ref<Transform> face = Screens().ActiveScreens().back()->transform->Find("Panel/Single");
    EXPECT_TRUE(face->sceneObject->IsActiveSelf());
    for (const char* name : {"Outfit", "WeaponStand/Weapon", "Pet"})
        EXPECT_FALSE(face->Find(name)->sceneObject->IsActiveSelf());
    Run("press ApplyButton\nwait 1");
    EXPECT_TRUE(isHidden);
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Archer);
}

TEST_F(RewardScreens, ThePremiumShopDiffersOnlyInItsTypeAndItsName) {
    for (const auto& [type, name] :
         {std::pair(ScreenType::ShopResult, "shop_0"), std::pair(ScreenType::PremiumShopResult, "vipshop_0")}) {
        SCOPED_TRACE(name);
        BootMenu();
        Screens().HideAll(true);
        // Reads off the events recorded so far, so that the counts below belong to this opening of
        // the shop.
        Run("events");
        shop = Screens().ForceShowScreen(type).As<ProposalResultScreen>();
        shop->SetReward({Money(10), Money(20), Money(30, CurrencyType::Premium)});
        Run("wait 0.5");
        EXPECT_EQ(CountEvents({"analytics", name}), 1);
        // None of the three offers pays RollBones, so the shop has no counter for them, while the
        // one for Simple is there.
        EXPECT_FALSE(shop->Hud()->FindCurrencyRootTransform(CurrencyType::RollBones)->sceneObject->IsActiveSelf());
        EXPECT_TRUE(shop->Hud()->FindCurrencyRootTransform(CurrencyType::Simple)->sceneObject->IsActiveSelf());
        // Read before the press, so that the check holds whatever the balance was. The first of
        // the three free cells is the one pressed, which adds 10.
        const int coins = Balances().GetEarnedCurrency(CurrencyType::Simple);
        Run("wait 2.5\npress FreeButton\nwait 2\nevents\npress NextButton\nwait 1");
        EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), coins + 10);
        EXPECT_EQ(CountEvents({"analytics", name, "close"}), 1);
    }
}

TEST_F(RewardScreens, ACellWithoutAFreeButtonTakesOnlyVideosAndShowsItsKindOnlyOnceItHasAReward) {
    BootMenu();
    // The cell names a video button and a buy button but no free one. The template's own
    // ShopResultElement is removed with null, which leaves the outer cell as the only element that
    // handles the offer's buttons.
    Assets::AddDocument("test/BareOffer", Json::Parse(R"({
        "extends": "templates/ui/common/Canvas",
        "children": [{ "name": "Cell", "rect": { "size": [350, 600] },
            "ShopResultElement": {
                "videoButton": "WatchButton", "buyForCurrencyButton": "BuyButton",
                "stateVisuals": [{ "state": "Free", "root": "FreeButton" }, { "state": "ForVideo", "root": "WatchButton" },
                                 { "state": "ForCurrency", "root": "BuyButton" }, { "state": "Received", "root": "Taken" }],
                "receivedVisuals": [{ "rewardType": "ShooterSkin", "root": "Glow" }],
                "receivedCurrencyText": "Amount", "weaponSkinImages": ["Picture"], "currencyIcons": ["PriceIcon"],
                "priceText": "BuyButton/Body/Row/Label", "fxReceivedRoot": "Goods"
            },
            "children": [{ "name": "Offer", "extends": "templates/ui/rewards/Offer", "ShopResultElement": null }] }]
    })"));
    const auto cell = Instantiate("test/BareOffer")->GetComponentInChildren<UiRewardElement>();
    const Ref<SceneObject> glow = cell->transform->Find("Offer/Card/Glow")->sceneObject;
    // Switched off by hand, so that it can be seen whether the cell touches it. Without a reward
    // the state alone shows Taken, and the glow changes only once the outfit is set.
    glow->SetActive(false);
    cell->SetState(UiRewardElement::State::Received);
    EXPECT_TRUE(cell->transform->Find("Offer/Taken")->sceneObject->IsActiveSelf());
    EXPECT_FALSE(glow->IsActiveSelf()) << "without a reward the kind's roots are left alone";

    std::vector<UiRewardElement::RecievePlacement> asked;
    // Records each request in order. The handler keeps a reference to the local list, so the cell
    // must not ask again after the test has ended.
    cell->OnShouldReceive.Add(
        cell.Get(), [&](UiRewardElement*, UiRewardElement::RecievePlacement placement) { asked.push_back(placement); });
    cell->InitializeVideoButton();
    cell->Initialize(Outfit(ShooterSkinType::Ninja));
    cell->InitializeButtons();
    EXPECT_TRUE(glow->IsActiveSelf());
    EXPECT_FALSE(cell->transform->Find("Offer/Taken")->sceneObject->IsActiveSelf());
    // The button is visible and can be pressed, but the cell was given no free button to listen
    // to, so no request may come.
    Run("press FreeButton\nwait 0.5");
    EXPECT_THAT(asked, testing::IsEmpty());

    // The state is set by hand to bring up the video button. The watched video must ask exactly
    // once, with ForVideo as its placement.
    cell->SetState(UiRewardElement::State::ForVideo);
    Run("press WatchButton\nwait 10");
    EXPECT_THAT(asked, testing::ElementsAre(UiRewardElement::RecievePlacement::ForVideo));
    cell->Deinitialize();
    cell->DeinitializeButtons();
}

}  // namespace

}  // namespace Inkvale
