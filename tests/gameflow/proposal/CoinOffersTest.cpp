#include <algorithm>
#include <string>

#include "core/enums/CurrencyType.h"
#include "core/enums/ScreenType.h"
#include "core/enums/WeaponType.h"
#include "core/settings/IngameData.h"
#include "engine/base/Json.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/ProposalResultScreen.h"

namespace Inkvale {
namespace {

/// The after-level shop offers first what costs about as many coins as the player holds: from 600 below the coins
/// held to 100 above. A player who saves rather than spends must still meet such an offer at every balance that the
/// campaign brings them to.
class CoinOffersTest : public MenuFixture {
protected:
    /// The most coins that a player held after the last level of the last chapter, over the calendar's ninety days on
    /// four seeds (10,332 at most), and some room.
    static constexpr float mostCoinsAtTheLastChapter = 10'500;
    static constexpr float step = 25;

    static SingleRewardPackSettings& Shop() { return *IngameData::Settings().shopResultSettings; }

    /// The balances, from one to the other, at which no offer of the shop's random pack for the drawing mode's bow
    /// costs coins within reach, each as "balance (kind price ...)".
    static std::string BalancesWithoutAnOffer(float from, float to) {
        Shop().SetupWeaponType(WeaponType::Sniper);
        Balances().AddCurrency(CurrencyType::Simple, from - Balances().GetEarnedCurrency(CurrencyType::Simple));
        std::string missing;
        for (float coins = from; coins <= to; coins += step) {
            const RewardList offers = Shop().GetCommonShowRewardPack();
            const bool isWithinReach = std::ranges::any_of(offers, [&](const auto& offer) {
                return offer && offer->IsPurchasable() && offer->priceType == CurrencyType::Simple &&
                       offer->price >= coins - 600 && offer->price <= coins + 100;
            });
            if (!isWithinReach) {
                missing += std::to_string(static_cast<int>(coins)) + " (";
                for (const auto& offer : offers) {
                    if (offer) missing += fmt::format("{} {} ", EnumName(offer->Type()), offer->price);
                }
                missing += ") ";
            }
            Balances().AddCurrency(CurrencyType::Simple, step);
        }
        return missing;
    }
};

TEST_F(CoinOffersTest, ASaverMeetsAnOfferWithinReachAtEveryBalanceToTheLastChapter) {
    BootMenu();
    // With fewer coins the player has only just spent what they held; the first shop comes with some 900.
    EXPECT_EQ(BalancesWithoutAnOffer(100, mostCoinsAtTheLastChapter), "");
}

// Long runs of play count the offers for coins from the journal, and would count none without a word if the shop's
// entry lost them.
TEST_F(CoinOffersTest, TheShopJournalsWhatEachOfferCostsAndInWhat) {
    BootMenu();
    auto outfit = Make<ShooterSkinReward>();
    outfit->skinType = ShooterSkinType::Viking;
    outfit->receiveType = RewardDataReceiveType::Currency;
    outfit->priceType = CurrencyType::Simple;
    outfit->price = 3'000;
    auto video = Make<ShooterSkinReward>();
    video->skinType = ShooterSkinType::Ninja;
    video->receiveType = RewardDataReceiveType::Video;
    auto coins = Make<CurrencyReward>();
    coins->currencyType = CurrencyType::Simple;
    coins->value = 150;
    coins->receiveType = RewardDataReceiveType::Video;
    Events();
    Screens().HideAll(true);
    Screens().ForceShowScreen(ScreenType::ShopResult).As<ProposalResultScreen>()->SetReward({outfit, video, coins});

    std::vector<std::string> offers;
    for (const Json& event : Events()) {
        if (event.At("kind").AsString() != "screen" || !event.At("data").IsObject()) continue;
        EXPECT_EQ(event.At("name").AsString(), "ShopResult");
        for (const Json& offer : event.At("data").At("offers").AsArray()) offers.push_back(offer.Dump());
    }
    EXPECT_EQ(offers, (std::vector<std::string>{R"({"type":"ShooterSkin","price":3000.0,"priceType":"Simple"})",
                                                R"({"type":"ShooterSkin","price":0.0,"priceType":"None"})",
                                                R"({"type":"Currency","price":0.0,"priceType":"None"})"}));
}

}  // namespace
}  // namespace Inkvale
