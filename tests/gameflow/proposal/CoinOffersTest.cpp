#include <algorithm>
#include <string>

#include "core/enums/CurrencyType.h"
#include "core/enums/WeaponType.h"
#include "core/settings/IngameData.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

/// The after-level shop offers first what costs about as many coins as the player holds: from 600 below the coins
/// held to 100 above. A player who saves rather than spends must still meet such an offer at every balance that the
/// campaign brings them to.
class CoinOffersTest : public MenuFixture {
protected:
    /// The most coins that a player held after the last level of the last chapter, over the calendar's ninety days on
    /// four seeds (10,232), and some room.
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

}  // namespace
}  // namespace Inkvale
