#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/screen/MeterScrollRect.h"
#include "engine/base/Json.h"
#include "engine/text/UiText.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "levels/environment/LevelProgressObserver.h"
#include "platform/Platform.h"
#include "support/RecordingStore.h"
#include "ui/level/LevelScreensTest.h"

namespace Inkvale {
namespace {

constexpr ScreenType result = ScreenType::Result;

/// What one commit of the store holds of a result's video: its balance of the video's currency, whether the video
/// counts as watched (the level's progress marks its bonus claimed), and what the record of the unseen level says
/// that the level paid in that currency.
struct VideoShare {
    float balance = 0;
    bool isClaimed = false;
    std::optional<float> recordPays;
};

float Number(const PreferenceValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<float>(*whole);
    return 0;
}

/// The videos of a level's result screen: the one that multiplies what the win paid, the outfit's and the lost
/// level's skip. Each one's paid close is a decision of its own, committed as the close is handled.
class ResultVideoCloseTest : public LevelScreensTest {
protected:
    static PlayerCurrencyData& Balances() {
        return *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
    }

    /// Wins the level and waits on its result until the video can be pressed.
    void WinAndWait(std::string_view title, std::string_view options, std::string_view mode = "Draw") {
        Play(title, options, mode);
        // The screens' test level pays nothing by itself.
        if (title == "test_screens") LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Simple, 20);
        Run("solve\nuntil screen Result\nwait 2");
    }

    /// Plays the video of that button on a store that keeps every commit, until the result screen has gone.
    /// `atPaidClose` looks at the commits made by then, as the video's paid close has been handled and before the
    /// frame ends, where the engine's own flush might otherwise commit what the close left uncommitted.
    std::vector<PreferenceStore::Values> PressVideoRecorded(
        std::string_view button, const std::function<void(const std::vector<PreferenceStore::Values>&)>& atPaidClose) {
        RecordingInPlace store;
        Object watcher;
        std::optional<std::vector<PreferenceStore::Values>> atClose;
        // Subscribed after the game's own handlers, so it runs once they have handled the close.
        Platform::Mediation().rewarded.OnRewardReceived.Add(&watcher, [&atClose, &store] { atClose = store->commits; });
        Run(fmt::format("press {}", button));
        driver->WaitUntil([&atClose] { return atClose.has_value(); }, "the video never paid", 30);
        Platform::Mediation().rewarded.OnRewardReceived.RemoveAll(&watcher);
        atPaidClose(*atClose);
        driver->WaitUntil([] { return !IsOpen(result); }, "the result screen never went", 30);
        Run("wait 1");
        store.Stop(true);
        return std::move(store->commits);
    }

    /// What the video adds, as the screen shows it: the multiplied amount on its button less the plain one.
    static float ShownExtra() {
        const auto& meter = Widget<MeterScrollRect>(result, "Meter");
        const int multiplied = std::stoi(meter.ElementAt(meter.Count() - 1)->GetComponent<UiText>()->Text());
        return static_cast<float>(multiplied - std::stoi(Widget<UiText>(result, "Earned/Amount").Text()));
    }

    static VideoShare ShareIn(const PreferenceStore::Values& commit, CurrencyType currency) {
        VideoShare share;
        if (const auto balance = commit.find(PlayerCurrencyData::GetSavedPrefsKey(currency)); balance != commit.end())
            share.balance = Number(balance->second);
        if (const auto progress = commit.find("level_progress_data"); progress != commit.end()) {
            const Json data = Json::Parse(std::get<std::string>(progress->second));
            share.isClaimed = data.At("wasCurrencyBonusClaimed").AsBool();
        }
        if (const auto record = commit.find(PrefsKeys::PlayerInfo::HeldLevelFinish); record != commit.end()) {
            const Json kept = Json::Parse(std::get<std::string>(record->second));
            for (const Json& pay : kept.At("pays").AsArray()) {
                if (pay.At("Item1").AsInteger() == static_cast<int>(currency))
                    share.recordPays = pay.At("Item2").AsFloat();
            }
        }
        return share;
    }
};

TEST_F(ResultVideoCloseTest, TheVideosPaidCloseCommitsItsExtraWithTheVideoWatchedAndTheRecordOfItInOneCommit) {
    const struct {
        const char* level;
        const char* mode;
        CurrencyType currency;
    } cases[] = {
        {"test_screens", "Draw", CurrencyType::Simple},
        // A bonus level's video triples the gems that its crates paid.
        {"draw_3_bonus", "Draw", CurrencyType::Premium},
        // An aiming level of the spin-off triples what its enemies paid.
        {"test_screens_aiming", "BoltreachLegacySniper", CurrencyType::Simple},
    };
    for (const auto& [level, mode, currency] : cases) {
        SCOPED_TRACE(level);
        WinAndWait(level, "--ads finish", mode);
        // The win has paid the level already, and the video adds what its button promises.
        const VideoShare won = ShareIn(Platform::Preferences().All(), currency);
        ASSERT_FALSE(won.isClaimed);
        const float extra = ShownExtra();
        ASSERT_GT(extra, 0.0f);
        const float recordPaid = won.recordPays.value_or(0.0f) + extra;

        const auto isPaidIn = [&](const PreferenceStore::Values& commit) {
            const VideoShare share = ShareIn(commit, currency);
            return share.balance == won.balance + extra && share.isClaimed && share.recordPays == recordPaid;
        };
        const std::vector<PreferenceStore::Values> commits =
            PressVideoRecorded("MultiplyButton", [&](const std::vector<PreferenceStore::Values>& committed) {
                // The paid close has committed it whole itself: no later frame, tween, callback or flush does.
                ASSERT_FALSE(committed.empty());
                EXPECT_TRUE(isPaidIn(committed.back()));
            });
        // A kill after any commit finds the video unwatched and its extra unpaid, or both, with the record of it.
        std::optional<std::size_t> paidAt;
        for (std::size_t at = 0; at < commits.size(); ++at) {
            const VideoShare share = ShareIn(commits[at], currency);
            const bool isPaid = share.balance == won.balance + extra;
            if (!isPaid) {
                EXPECT_EQ(share.balance, won.balance) << "commit " << at;
                EXPECT_FALSE(share.isClaimed) << "commit " << at << " has the video watched and not its extra";
                EXPECT_EQ(share.recordPays, won.recordPays) << "commit " << at;
                EXPECT_FALSE(paidAt) << "commit " << at << " has lost the extra again";
                continue;
            }
            if (!paidAt) paidAt = at;
            // Until the level has finished, the record shows the extra; the finish lets the record go.
            if (share.recordPays) EXPECT_EQ(*share.recordPays, recordPaid) << "commit " << at;
            if (at == *paidAt) {
                EXPECT_TRUE(share.isClaimed) << "commit " << at;
                EXPECT_TRUE(share.recordPays.has_value()) << "commit " << at << " pays the extra without its record";
            }
        }
        ASSERT_TRUE(paidAt) << "no commit holds the video's extra";
        EXPECT_EQ(Balances().GetEarnedCurrency(currency), won.balance + extra);
    }
}

TEST_F(ResultVideoCloseTest, TheOutfitsVideoCommitsTheOutfitWornAndTheBarEmptiedAtItsPaidClose) {
    Play("test_screens", "--ads finish");
    CustomPreferenceStore::SetFloat(PrefsKeys::PlayerInfo::CurrentSkinProgess, 0.95f);
    Run("solve\nuntil screen Result\npress NextButton\nwait 1");
    ASSERT_TRUE(IsSeen(result, "Claim"));
    const ShooterSkinType offered =
        GameServices::Instance()->ProposalService()->SkinProposal()->CurrentSkinTypeToPropose();
    // Owned, worn, and the bar emptied for the next one.
    const auto isClaimedIn = [offered](const PreferenceStore::Values& commit) {
        const auto owned = commit.find(PrefsKeys::Shop::BoughtShooterSkinsUpdate);
        const auto player = commit.find(PrefsKeys::PlayerInfo::PlayerDataUpdated);
        const auto bar = commit.find(PrefsKeys::PlayerInfo::CurrentSkinProgess);
        if (owned == commit.end() || player == commit.end() || bar == commit.end()) return false;
        const Json types = Json::Parse(std::get<std::string>(owned->second));
        const bool isOwned = std::ranges::any_of(
            types.AsArray(), [offered](const Json& type) { return type.AsInteger() == static_cast<int>(offered); });
        const bool isWorn = Json::Parse(std::get<std::string>(player->second)).At("currentSkin").AsInteger() ==
                            static_cast<int>(offered);
        return isOwned && isWorn && Number(bar->second) == 0.0f;
    };
    ASSERT_FALSE(isClaimedIn(Platform::Preferences().All()));

    const std::vector<PreferenceStore::Values> commits =
        PressVideoRecorded("GetSkinButton", [&](const std::vector<PreferenceStore::Values>& committed) {
            // A kill once the video has paid, as the outfit dances on the screen, finds it the player's.
            ASSERT_FALSE(committed.empty());
            EXPECT_TRUE(isClaimedIn(committed.back()));
        });
    ASSERT_FALSE(commits.empty());
    EXPECT_TRUE(isClaimedIn(commits.back()));
}

TEST_F(ResultVideoCloseTest, ALostLevelsSkipVideoDecidesTheSkipAtItsPaidClose) {
    Play("test_screens_hostage", "--ads finish");
    Run("draw -35 -56 0 -52\nuntil screen Result\nwait 1");
    ASSERT_TRUE(IsSeen(result, "VideoSkipButton"));
    // The level is counted and the mode stands on its next level, with the record that the step is taken.
    const std::string count = "unique_levels_countDraw";
    const auto countIn = [&count](const PreferenceStore::Values& commit) {
        const auto found = commit.find(count);
        return found == commit.end() ? 0.0f : Number(found->second);
    };
    const float counted = countIn(Platform::Preferences().All());
    const auto isSkippedIn = [&](const PreferenceStore::Values& commit) {
        const auto record = commit.find(PrefsKeys::PlayerInfo::HeldLevelFinish);
        return record != commit.end() &&
               Json::Parse(std::get<std::string>(record->second)).At("isStepTaken").AsBool() &&
               countIn(commit) == counted + 1;
    };
    ASSERT_FALSE(isSkippedIn(Platform::Preferences().All()));
    const std::vector<PreferenceStore::Values> commits =
        PressVideoRecorded("VideoSkipButton", [&](const std::vector<PreferenceStore::Values>& committed) {
            // The level is passed as the video pays for it, not once the lost look has hidden.
            ASSERT_FALSE(committed.empty());
            EXPECT_TRUE(isSkippedIn(committed.back()));
        });
    // Counted once, however the finish after the hide goes.
    ASSERT_FALSE(commits.empty());
    EXPECT_EQ(countIn(commits.back()), counted + 1);
}

TEST_F(ResultVideoCloseTest, AfterTheVideosPaidCloseNeitherAPressNorARestartPaysItsExtraAgain) {
    WinAndWait("test_screens", "--ads finish");
    const float won = Balances().GetEarnedCurrency(CurrencyType::Simple);
    Run("press MultiplyButton");
    driver->WaitUntil([won] { return Balances().GetEarnedCurrency(CurrencyType::Simple) != won; },
                      "the video never paid", 30);
    ASSERT_TRUE(IsOpen(result));
    const float paid = Balances().GetEarnedCurrency(CurrencyType::Simple);
    ASSERT_GT(paid, won);
    // The screen is on its way out: neither of its buttons pays again.
    for (const char* press : {"press NextButton", "press MultiplyButton"}) {
        ErrorOf(press);
        EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), paid) << press;
    }
    // Killed before the level has finished, so that the start finds its record of the extra.
    ASSERT_FALSE(Run("pref held_level_finish").At("value").IsNull());
    Kill();
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Boot();
        Run("until screen MainMenu\nwait 1");
        EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), paid);
        EXPECT_TRUE(Run("pref held_level_finish").At("value").IsNull());
        Kill();
    }
}

}  // namespace
}  // namespace Inkvale
