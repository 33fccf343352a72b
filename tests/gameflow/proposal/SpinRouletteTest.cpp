/*
 * Drives the prize wheel through a booted menu: when its free spin returns, when it may force
 * itself open, how its segments are laid out and coloured, which rewards fill it and which one a
 * spin wins. Each test boots first, because the controller and the live settings are reached
 * through the running game. The clock is moved by commands, and reminders are read back from the
 * recorded events. Random results are drawn many times over, so that a lucky draw does not pass
 * for a rule.
 */
#include <algorithm>
#include <map>

#include "core/settings/IngameData.h"
#include "engine/base/Json.h"
#include "engine/render/Sprite.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

class SpinRouletteTest : public MenuFixture {
protected:
    // Looked up anew at each call, so after a second BootMenu it gives the restarted game's
    // controller.
    static SpinRouletteController& Roulette() { return *Game().ProposalService()->SpinRouletteController(); }
    // The game's own settings, open to writing: a test that changes them has to put them back.
    static SpinRouletteSettings& Wheel() { return *IngameData::Settings().spinRouletteSettings; }

    template <class Reward>
    static int Count(const RewardList& rewards, auto test) {
        // A reward of another kind casts to null and is left out before `test` could dereference
        // it.
        return static_cast<int>(std::ranges::count_if(rewards, [&](const auto& reward) {
            const auto* kind = dynamic_cast<const Reward*>(reward.get());
            return kind != nullptr && test(*kind);
        }));
    }
};

TEST_F(SpinRouletteTest, TheWheelFillsOnTheFirstFrameAndItsFreeSpinComesBackAfterTwelveHoursAcrossARestart) {
    // Late in the morning, so that the refresh, twelve hours on, falls in the hours that keep reminders.
    BootMenu("--clock 2026-01-05T06:00:00Z");
    EXPECT_EQ(Run("pref spinroulette_show_counter").At("value"), 1);
    EXPECT_EQ(Run("pref is_roulette_free_spin_available").At("value"), 1);
    EXPECT_EQ(Roulette().LastRewardData().size(), 8u);
    EXPECT_TRUE(Roulette().WasRouletteOpened());

    Roulette().MarkSpinedFree();
    Run("wait 1");
    // The clock is five seconds past the first boot, far short of twelve hours, so a free spin
    // here could only come from the used one being forgotten.
    BootMenu("--clock 2026-01-05T06:00:05Z");
    EXPECT_FALSE(Roulette().IsFreeSpinAvailable()) << "a restart gives no free spin";
    EXPECT_EQ(Roulette().ShowsCount(), 1);

    // The reminder goes out for the moment of the refresh, and only while the free spin is used.
    Events();
    Run("background");
    const auto reminders = [this] {
        return static_cast<int>(std::ranges::count_if(Events(), [](const Json& event) {
            return event.Dump().find("The free spin is available now") != std::string::npos;
        }));
    };
    const DateTime refresh = Roulette().NextRefreshDate();
    // Only the first 16 characters of the date are compared, so the event need not match it beyond
    // them.
    EXPECT_EQ(CountEvents({"\"send\"", "The free spin is available now", refresh.ToString().substr(0, 16)}), 1);
    Run("foreground\nwait 1");

    // Twelve hours are 43200 s. This stops 50 short, which leaves room for the few seconds gone
    // since the spin; the 60 s after it then pass the refresh.
    Run("clock 43150\nwait 1");
    EXPECT_FALSE(Roulette().IsFreeSpinAvailable());
    Run("clock 60\nwait 1");
    EXPECT_TRUE(Roulette().IsFreeSpinAvailable());
    // The refresh counts as another show: 1 after the restart, 2 now.
    EXPECT_EQ(Roulette().ShowsCount(), 2);
    Run("background");
    EXPECT_EQ(reminders(), 0) << "with the free spin waiting there is nothing to remind of";
}

TEST_F(SpinRouletteTest, OnlyTheSecondFinishedLevelForcesTheWheelAndOnlyUntilItWasShown) {
    BootMenu();
    struct Row {
        int finished;
        bool wasShown;
        bool canForce;
        bool alerts;
    };
    // In the rows with two levels or more, exactly one of forcing and alerting holds: two levels
    // with the wheel not yet shown force it, while a third level or an earlier showing gives the
    // alert instead.
    for (const Row row : {Row{1, false, false, false}, Row{2, false, true, false}, Row{3, false, false, true},
                          Row{2, true, false, true}}) {
        SetFinishedLevels(row.finished);
        Roulette().SetWasProposalTutorialShown(row.wasShown);
        EXPECT_EQ(Roulette().CanForcePropose(), row.canForce) << row.finished << " levels";
        EXPECT_EQ(Roulette().ShouldShowAlert(), row.alerts) << row.finished << " levels";
        EXPECT_EQ(Roulette().IsEnoughLevelsFinished(), row.finished >= 2);
    }
    Roulette().MarkForceProposed();
    EXPECT_TRUE(Roulette().WasProposalTutorialShown());
}

TEST_F(SpinRouletteTest, SegmentsLieAtTheirMiddlesAfterTheExtraTurnsAndTakeTheirColoursAndIconsFromTheSettings) {
    BootMenu();
    const auto settings = Make<SpinRouletteSettings>();
    settings->anglesLimitForSegment = 45;
    settings->additionalRoundsForSpin = 5;
    // Five turns are 1800 degrees, two segments of 45 add 90 and half a segment 22.5: 1912.5.
    // Segment 0 has only the turns and the half, 1822.5.
    EXPECT_FLOAT_EQ(settings->AngleForSegment(2), 1912.5f);
    EXPECT_FLOAT_EQ(settings->AngleForSegment(0), 1822.5f);

    EXPECT_EQ(settings->FindSegmentColor(3), Color::White()) << "no colours: white";
    settings->alternationSegmentColors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    // The colours repeat by index: 5 % 2 = 1 takes the second, 4 % 2 = 0 the first.
    EXPECT_EQ(settings->FindSegmentColor(5), Color(0, 0, 1, 1));
    EXPECT_EQ(settings->FindSegmentColor(4), Color(1, 0, 0, 1));

    // The real wheel's coins: below 150 small, up to 400 medium, above that big.
    const SpinRouletteSettings& wheel = Wheel();
    const auto icon = [&](float amount) { return wheel.FindCurrencyIcon(CurrencyType::Simple, amount); };
    EXPECT_EQ(icon(149), wheel.currencyIconData[0].smallCurrencyRewardIcon);
    EXPECT_EQ(icon(150), wheel.currencyIconData[0].mediumCurrencyRewardIcon);
    EXPECT_EQ(icon(400), wheel.currencyIconData[0].mediumCurrencyRewardIcon) << "the top of the range is medium";
    EXPECT_EQ(icon(401), wheel.currencyIconData[0].bigCurrencyRewardIcon);
    Events();
    EXPECT_EQ(wheel.FindCurrencyIcon(CurrencyType::RollBones, 5), nullptr);
    EXPECT_EQ(CountEvents({"No icon data fount for currency type RollBones"}), 1);
}

TEST_F(SpinRouletteTest, AGeneratedWheelHoldsOneSkinOfEachKindTheWantedGemsAndCoinsInShuffledOrder) {
    BootMenu();
    SpinRouletteSettings& wheel = Wheel();
    const auto [min, max] = std::pair(wheel.minPremiumRewardCount, wheel.maxPremiumRewardCount);
    // Equal bounds fix the number of gem rewards, and the coins fill the rest: 8 - 1 - 1 - 2 = 4.
    wheel.minPremiumRewardCount = wheel.maxPremiumRewardCount = 2;
    std::map<int, int> firstKinds;
    for (int i = 0; i < 40; ++i) {
        const RewardList pack = wheel.GetCommonShowRewardPack();
        ASSERT_EQ(pack.size(), 8u);
        EXPECT_EQ(Count<ShooterSkinReward>(pack, [](auto&) { return true; }), 1);
        EXPECT_EQ(Count<WeaponSkinReward>(pack, [](auto&) { return true; }), 1);
        EXPECT_EQ(Count<CurrencyReward>(pack, [](auto& c) { return c.currencyType == CurrencyType::Premium; }), 2);
        EXPECT_EQ(Count<CurrencyReward>(pack, [](auto& c) { return c.currencyType == CurrencyType::Simple; }), 4);
        std::vector<const RewardData*> distinct;
        for (const auto& reward : pack) distinct.push_back(reward.get());
        // `unique` drops only neighbours, so the addresses are sorted first to bring a repeated
        // record together.
        std::ranges::sort(distinct);
        EXPECT_EQ(std::ranges::unique(distinct).begin(), distinct.end()) << "no record twice";
        ++firstKinds[static_cast<int>(pack.front()->Type())];
    }
    EXPECT_GT(firstKinds.size(), 1u) << "the skins do not always come first";
    wheel.minPremiumRewardCount = min;
    wheel.maxPremiumRewardCount = max;
}

TEST_F(SpinRouletteTest, TheFirstFreeSpinAlwaysWinsTheSequencesWeaponSkinAndAPaidSpinItsOutfit) {
    BootMenu();
    const SpinRouletteSettings& wheel = Wheel();
    for (int i = 0; i < 20; ++i) {
        const RewardList rewards = Roulette().LastRewardData();
        const auto free = wheel.GetRandomSpinReward(0, rewards, true);
        const auto* katana = dynamic_cast<const WeaponSkinReward*>(free.get());
        ASSERT_NE(katana, nullptr);
        EXPECT_EQ(katana->skinType, wheel.firstSequenceWeaponSkinRewards[0]);
        const auto* outfit = dynamic_cast<const ShooterSkinReward*>(wheel.GetRandomSpinReward(0, rewards, false).get());
        ASSERT_NE(outfit, nullptr);
        EXPECT_EQ(outfit->skinType, wheel.firstSequenceShooterSkinRewards[0]);
    }
    // Later, and before the first, the weights decide; with nothing to draw there is no win.
    std::map<RewardType, int> wins;
    // `operator[]` starts a missing kind at 0, so the check below fails plainly if no draw gave
    // currency.
    for (int i = 0; i < 60; ++i) ++wins[wheel.GetRandomSpinReward(1, Roulette().LastRewardData(), true)->Type()];
    EXPECT_GT(wins[RewardType::Currency], 0);
    EXPECT_EQ(wheel.GetRandomSpinReward(-1, {}, true), nullptr);
}

}  // namespace
}  // namespace Inkvale
