/*
 * Plays the three-chest roulette screen through its buttons and checks the rules behind it. Tests
 * of the screen call Open, which boots the menu, fixes the chance row and hands over a pack, then
 * press chests and compare rewards, balances and events. The others skip the screen and ask the
 * best-reward choice, the chance table, the pack builder or the availability counter directly.
 * Chances are 0 or 1 wherever a roll's result matters, which takes the luck out of it.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/enums/ScreenType.h"
#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/lottery/RouletteRewardPackSettings.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "ui/MenuFixture.h"
#include "ui/lottery/RouletteElement.h"
#include "ui/lottery/RouletteScreen.h"

namespace Inkvale {
namespace {

using Ui::RouletteElement;
using Ui::RouletteScreen;

// Each call makes a new object, and the tests compare rewards by pointer, so two rewards of equal
// value still count as different ones.
std::shared_ptr<RewardData> Money(float value, CurrencyType type = CurrencyType::Simple) {
    auto reward = Make<CurrencyReward>();
    reward->currencyType = type;
    reward->value = value;
    return reward;
}

std::shared_ptr<RewardData> Outfit(ShooterSkinType skin) {
    auto reward = Make<ShooterSkinReward>();
    reward->skinType = skin;
    return reward;
}

std::shared_ptr<RewardData> Weapon(WeaponSkinType skin) {
    auto reward = Make<WeaponSkinReward>();
    reward->skinType = skin;
    return reward;
}

// Holds the last reward announced, as a bare pointer that is compared and not dereferenced. It
// outlives a single test pass, so it means something only right after an opening.
RewardData* cheeredFor = nullptr;
void Cheer(RewardData* reward) {
    cheeredFor = reward;
}

class Lottery : public MenuFixture {
protected:
    // The game's own settings object, not a copy: what Open writes here is what the screen reads.
    static RouletteRewardPackSettings& Pack() { return *IngameData::Settings().rouletteRewardSettings; }

    /// The chests deal `pack`; the visit on screen uses `chances`.
    void Open(const RewardList& pack, std::vector<float> chances, const std::string& options = {}) {
        BootMenu("--pref roulette_levels_counter=1 " + options);
        // A single row, with one chance per opening and not per chest: {0, 1, 1} fails the first
        // opening and makes the next two sure, whichever chests are pressed.
        Pack().sequenceBestRewardChances = {{.chances = std::move(chances)}};
        Screens().HideAll(true);
        lottery = Screens().ForceShowScreen(ScreenType::Roulette).As<RouletteScreen>();
        // The pack goes in after the screen is up; a pack of the wrong length makes the screen
        // hide itself at this point.
        lottery->SetReward(pack);
        Run("wait 0.5");
    }

    // Counts from 0 in the order of the children, while the scene names count from 1, so index 0
    // is Chest1.
    RouletteElement& Chest(int index) { return *lottery->GetComponentsInChildren<RouletteElement>()[index]; }
    /// Opens it and lets its lid and its trail settle.
    void OpenChest(int index, std::string_view how = "FreeChestButton", double seconds = 2.5) {
        // With the defaults, index 0 runs "press Chest1/FreeChestButton" and waits 2.5 seconds.
        // Openings by video pass 12 seconds instead, to cover the video as well.
        Run(fmt::format("press Chest{}/{}\nwait {}", index + 1, how, seconds));
    }
    // Ordinary coins only; gems are a separate balance.
    float Coins() { return Balances().GetEarnedCurrency(CurrencyType::Simple); }

    Ref<RouletteScreen> lottery;
};

TEST_F(Lottery, TheFirstChestIsFreeWhereverItSitsAndTheOthersThenAskForAVideo) {
    // Every pass boots again, so each chest gets its turn as the first one.
    for (int first = 0; first < 3; ++first) {
        SCOPED_TRACE(first);
        Open({Money(100), Money(200), Money(300)}, {0, 0, 0});
        RouletteScreen::OnShouldRewardReceive.Add(&Cheer);
        // No chest offers a video until the free one has been taken.
        EXPECT_FALSE(CanPress("WatchButton"));
        // Read after the boot in each pass, because only the difference made by the chest matters.
        const float before = Coins();
        OpenChest(first);
        for (int chest = 0; chest < 3; ++chest) {
            EXPECT_EQ(Chest(chest).IsReceived(), chest == first) << chest;
            EXPECT_EQ(Chest(chest).IsForVideo(), chest != first) << chest;
        }
        EXPECT_FALSE(CanPress("FreeChestButton"));
        EXPECT_EQ(cheeredFor, Chest(first).GetRewardData().get()) << "the pet hears of the chest's reward";
        // The cast to a reference throws if the reward is not a currency, which fails the test
        // instead of reading a wrong object.
        const auto& shown = dynamic_cast<const CurrencyReward&>(*Chest(first).GetRewardData());
        EXPECT_EQ(Coins(), before + shown.value);
        EXPECT_TRUE(Shows(shown.UiPlusRewardText()));
        EXPECT_TRUE(Shows("Continue"));
    }
}

TEST_F(Lottery, EveryRewardComesOutOnceAndTheBestLastWhenTheRollsFail) {
    // With every roll failed the best reward is held back to the end, when it is all that is left.
    const RewardList pack{Money(100), Money(20, CurrencyType::Premium), Money(300)};
    // The 20 gems are the best of this pack, as gems outrank any amount of coins. Chests are
    // opened in the order 1, 0, 2, so the gems must turn up in chest 2, although they stand second
    // in the pack.
    Open(pack, {0, 0, 0});
    OpenChest(1);
    OpenChest(0, "WatchButton", 12);
    OpenChest(2, "WatchButton", 12);
    std::set<RewardData*> revealed;
    for (int chest = 0; chest < 3; ++chest) revealed.insert(Chest(chest).GetRewardData().get());
    // Compares sets of pointers: a reward dealt twice would leave the set with fewer than three
    // entries.
    EXPECT_EQ(revealed, (std::set<RewardData*>{pack[0].get(), pack[1].get(), pack[2].get()}));
    EXPECT_EQ(Chest(2).GetRewardData(), pack[1]);
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), 20);
}

TEST_F(Lottery, ASureRollRevealsTheBestRewardAtItsOpeningAndNeverAgain) {
    const RewardList pack{Money(100), Outfit(ShooterSkinType::Viking), Money(300)};
    // The outfit is the best reward. The first roll fails and the second is sure, so it belongs to
    // the second chest opened. The third roll is sure too, but by then the outfit is gone and an
    // ordinary reward must come out.
    Open(pack, {0, 1, 1});
    OpenChest(2);
    EXPECT_NE(Chest(2).GetRewardData(), pack[1]);
    OpenChest(0, "WatchButton", 12);
    EXPECT_EQ(Chest(0).GetRewardData(), pack[1]);
    // A skin from a chest is both owned and put on at once.
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Viking));
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Viking);
    OpenChest(1, "WatchButton", 12);
    EXPECT_NE(Chest(1).GetRewardData(), pack[1]);
    // The last two coin rewards must also differ from each other.
    EXPECT_NE(Chest(1).GetRewardData(), Chest(2).GetRewardData());
}

TEST_F(Lottery, AVideoThatFailsOpensNothing) {
    Open({Money(100), Money(200), Money(300)}, {0, 0, 0}, "--ads skip");
    // The free chest needs no video, so it opens even with ads failing and leaves the others
    // asking for one.
    OpenChest(0);
    const float before = Coins();
    OpenChest(1, "WatchButton", 12);
    EXPECT_TRUE(Chest(1).IsForVideo());
    // A chest gets its reward only when it opens, so a failed video leaves it null and open to
    // another try.
    EXPECT_FALSE(Chest(1).GetRewardData());
    EXPECT_EQ(Coins(), before);
}

TEST_F(Lottery, AChestPressedTwiceOrDuringItsVideoOpensOnceAlsoAcrossARestartDuringItsTrail) {
    Open({Money(100), Money(200), Money(300)}, {0, 0, 0});
    const float before = Coins();
    // The result carries the point that was pressed. Tapping that point again imitates a second
    // touch, whether or not the button is still there to be pressed by name.
    const Json pressed = Run("press Chest1/FreeChestButton");
    Run(fmt::format("tap {} {}\nwait 2.5", pressed.At("x").AsInteger(), pressed.At("y").AsInteger()));
    const float first = dynamic_cast<const CurrencyReward&>(*Chest(0).GetRewardData()).value;
    EXPECT_EQ(Coins(), before + first);

    const Json watched = Run("press Chest2/WatchButton");
    // Long enough for the video to have begun and short enough for it to be still playing.
    Run("wait 0.2");
    EXPECT_FALSE(CanPress("Chest3/WatchButton")) << "no other chest takes a press while a video plays";
    Run(fmt::format("tap {} {}\nwait 10", watched.At("x").AsInteger(), watched.At("y").AsInteger()));
    ASSERT_TRUE(Chest(1).IsReceived());
    EXPECT_FALSE(Chest(2).IsReceived());
    const float second = dynamic_cast<const CurrencyReward&>(*Chest(1).GetRewardData()).value;
    EXPECT_EQ(Coins(), before + first + second);

    // The third chest's trail is still on its way when the game restarts.
    Run("press Chest3/WatchButton\nwait 9.3");
    ASSERT_TRUE(Chest(2).IsReceived());
    const float all = before + first + second + dynamic_cast<const CurrencyReward&>(*Chest(2).GetRewardData()).value;
    // The coins are in the balance before the trail lands, so a restart has nothing left to pay
    // and must not pay again.
    EXPECT_EQ(Coins(), all);
    BootMenu();
    EXPECT_EQ(Coins(), all);
}

TEST_F(Lottery, ClosingWithChestsLeftGrantsNothingMoreAndEndsTheVisitOnce) {
    Open({Money(100), Money(200), Money(300)}, {0, 0, 0});
    OpenChest(0);
    // Taken after the free chest, so that any coins granted by the closing itself would show.
    const float before = Coins();
    Run("events\npress NextButton\nwait 1");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::Roulette));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(CountEvents({"analytics", "lottery_", "close"}), 1);
}

TEST_F(Lottery, APackShorterThanTheRowHidesTheScreen) {
    // One reward cannot fill three chests.
    Open({Money(100)}, {0, 0, 0});
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::Roulette));
}

TEST_F(Lottery, TheBestRewardIsAHammerADieOrASkinElseTheBiggestAmountOfGemsIfAny) {
    BootMenu();
    // moreCoins and sameCoins are equal in amount but separate objects, which shows who wins a
    // tie.
    const auto coins = Money(500), moreCoins = Money(700), sameCoins = Money(700);
    const auto gems = Money(10, CurrencyType::Premium), moreGems = Money(30, CurrencyType::Premium);
    const auto hammers = Money(1, CurrencyType::MansionHammers), dice = Money(2, CurrencyType::RollBones);
    const auto outfit = Outfit(ShooterSkinType::Viking), weapon = Weapon(WeaponSkinType::KatanaDefault);
    struct Case {
        RewardList pack;
        std::shared_ptr<RewardData> best;
    };
    // Hammers, dice and skins share one rank, where the first in the pack wins: outfit before
    // hammers gives the outfit, and the other way round the hammers. Next come gems, so 10 gems
    // beat 700 coins, and the larger amount wins within a currency. Of two equal amounts the
    // earlier stays. A null entry is passed over, and an empty pack gives null.
    const std::vector<Case> cases{
        {{coins, gems, moreGems}, moreGems},        {{coins, moreCoins, gems}, gems},
        {{coins, moreCoins, sameCoins}, moreCoins}, {{gems, outfit, hammers}, outfit},
        {{gems, hammers, outfit}, hammers},         {{moreGems, dice}, dice},
        {{gems, nullptr, weapon}, weapon},          {{}, nullptr},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(RouletteScreen::FindBestReward(cases[i].pack), cases[i].best) << i;
}

TEST_F(Lottery, AChanceRowAnswersForItsVisitAndOpeningAndALongerVisitFails) {
    BootMenu();
    RouletteRewardPackSettings pack;
    ReadJson(pack, Json::Parse(R"({
        "sequenceBestRewardChances": [{ "chances": [0, 1] }, { "chances": [1] }, { "chances": [0] }],
        "commonBestRewardChances": { "chances": [1, 0, 1] }
    })"));
    struct Case {
        int show, opening;
        bool answer;
    };
    // Visits 0 to 2 have rows of their own. Visit 3 lies past them and reads the common row {1, 0,
    // 1}, as does -1. An opening past the end of its row answers false: visit 0 has two chances,
    // so opening 2 fails.
    for (const Case& c :
         {Case{0, 0, false}, Case{0, 1, true}, Case{0, 2, false}, Case{1, 0, true}, Case{2, 0, false}, Case{3, 0, true},
          Case{3, 1, false}, Case{3, 2, true}, Case{-1, 0, true}, Case{9, 3, false}}) {
        EXPECT_EQ(pack.ShouldGiveBestReward(c.show, c.opening), c.answer) << c.show << " " << c.opening;
    }
    // The loop above has already asked for visit 0, opening 2, so its message is taken away before
    // the one call that is counted.
    Events();
    pack.ShouldGiveBestReward(0, 2);
    EXPECT_EQ(CountEvents({"No data found for chances for iterationIndex = 2"}), 1);
}

TEST_F(Lottery, ACommonPackHoldsNoSkinOfTheSequenceAndGemsOnlyOnceTheSkinsAreGone) {
    BootMenu();
    RouletteRewardPackSettings pack;
    // Three rewards to a pack, one of them a skin and at most one of them gems. Viking is also
    // listed in the sequence, which leaves Ninja as the only skin a common pack may hold.
    ReadJson(pack, Json::Parse(R"({
        "rewardCountInPack": 3, "skinsCountInPack": 1, "maxPremiumRewardCountInPack": 1,
        "sequenceData": [{ "shooterSkinReward": [{ "skinType": "Viking", "weight": 10 }] }],
        "currencyRewards": [{ "value": 100, "weight": 10 }, { "value": 200, "weight": 10 }, { "value": 300, "weight": 10 }],
        "premiumCurrencyRewards": [{ "currencyType": "Premium", "value": 10, "weight": 10 },
                                   { "currencyType": "Premium", "value": 20, "weight": 10 }],
        "shooterSkinRewards": [{ "skinType": "Viking", "weight": 10 }, { "skinType": "Ninja", "weight": 10 }]
    })"));
    // Reduces a pack to the kinds it holds, currencies by type and anything else by its reward
    // text. A multiset ignores the order but keeps duplicates, so two coin rewards count as two.
    const auto kinds = [](const RewardList& rewards) {
        std::multiset<std::string> names;
        for (const auto& reward : rewards) {
            const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
            names.insert(currency ? EnumName(currency->currencyType) : reward->RewardText());
        }
        return names;
    };
    // The draw is weighted and random, so one pack proves little; the rule has to hold twenty
    // times over.
    for (int show = 0; show < 20; ++show) {
        const RewardList rewards = pack.GetCommonShowRewardPack();
        ASSERT_EQ(rewards.size(), 3u);
        EXPECT_EQ(kinds(rewards), (std::multiset<std::string>{"Simple", "Simple", "shooter_skin_Ninja"})) << show;
    }
    // The one skin left is a sequence's, and is dropped after it was picked as the kind to draw: the pack comes out
    // short, as the screen's length check expects.
    Shops().ShooterSkins()->Open(ShooterSkinType::Ninja, "test");
    EXPECT_THAT(pack.GetCommonShowRewardPack(), testing::IsEmpty());
    // With both skins owned there is no skin left to draw, and the third place goes to gems,
    // limited to one by maxPremiumRewardCountInPack.
    Shops().ShooterSkins()->Open(ShooterSkinType::Viking, "test");
    for (int show = 0; show < 20; ++show) {
        const RewardList rewards = pack.GetCommonShowRewardPack();
        EXPECT_EQ(kinds(rewards), (std::multiset<std::string>{"Premium", "Simple", "Simple"})) << show;
    }
}

TEST_F(Lottery, ItFollowsTheThirdLevelAndThenEveryNinthCountedFromTheSecond) {
    BootMenu();
    // Within this test the name means the controller and hides the fixture's screen reference.
    RouletteRewardController& lottery = *Game().ProposalService()->RouletteRewardController();
    SetFinishedLevels(1);
    EXPECT_FALSE(lottery.IsAvailable(GameMode::Draw));
    SetFinishedLevels(2);
    EXPECT_TRUE(lottery.IsAvailable(GameMode::Draw));
    // From here on the count of completed levels decides, not the number of finished ones.
    lottery.MarkProposed(GameMode::Draw);
    for (int level = 0; level < 9; ++level) {
        // Asked before each increment, so the answer must stay false with 0 to 8 levels counted
        // and turn true only after the ninth.
        EXPECT_FALSE(lottery.IsAvailable(GameMode::Draw)) << level;
        lottery.IncrementCompletedLevels(GameMode::Draw);
    }
    EXPECT_TRUE(lottery.IsAvailable(GameMode::Draw));
    // The stored key ends in the mode's name, and becoming available does not reset the count. The
    // default of -1 tells a missing entry from a stored one.
    EXPECT_EQ(CustomPreferenceStore::GetInt("roulette_levels_counterDraw", -1), 9);
}

}  // namespace
}  // namespace Inkvale
