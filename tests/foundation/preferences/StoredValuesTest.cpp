/*
 * Pins how preferences are stored and read back, and how the state service, the statistics and the
 * test settings build on them. Values go in through typed setters, and the raw entries are then
 * compared, because the stored form must stay readable by later runs. Other tests plant raw
 * entries that do not fit their type and check what a reading makes of them. The data state keeps
 * values in memory and touches the store only when asked, while the statistics read and write the
 * store directly.
 */
#include "engine/base/WallClock.h"
#include "foundation/FoundationTest.h"
#include "foundation/data/AbTestPopupData.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/SamplingAbTestData.h"
#include "foundation/state/DataStateService.h"
#include "foundation/state/StatisticsManager.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Prefs = CustomPreferenceStore;
using Ads = RewardedVideoShowingAdsState;

// A record for the JSON round trip. `Fields` fixes both the names and the order of the written
// members, and `share` keeps its initial 50 unless set, which is why the stored record shows 50.0.
struct Visit {
    void Fields(FieldVisitor& visit) {
        visit("when", when);
        visit("state", state);
        visit("share", share);
    }
    DateTime when;
    Ads state = Ads::None;
    float share = 50;
};

class StoredValuesTest : public FoundationTest {
protected:
    // The offset from UTC is global to the process, so it must be put back even when a test fails
    // midway, or later tests would see shifted local times.
    ~StoredValuesTest() override { WallClock::Reset(); }
    // Reads the raw entry, past the typed getters, so that a test sees the stored kind and not a
    // converted value.
    static PreferenceValue Stored(std::string_view key) { return Platform::Preferences().All().at(std::string(key)); }
};

TEST_F(StoredValuesTest, EveryKindHasItsFormAndSurvivesReopeningTheFile) {
    // A fixed offset of one hour makes the expected texts independent of the machine: 11:00 local
    // is 10:00 UTC, and the record ends in +01:00.
    WallClock::SetUtcOffset(TimeSpan(1, 0, 0));
    const DateTime local(2026, 1, 5, 11, 0, 0, DateTimeKind::Local);
    const TemporaryFolder folder;
    Platform::Services().preferences = std::make_shared<SqlitePreferenceStore>(folder.Path());
    Prefs::SetBool("bool", true);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 50);
    Prefs::SetDouble("double", 0.1);
    Prefs::SetDateTime("local", local);
    Prefs::SetDateTime("never", DateTime::MinValue());
    Prefs::SetDateTime("utc", local.ToUniversalTime());
    Prefs::SetString("text", "dé,\"1\"\n");
    Prefs::SetEnumValue("enum", Ads::FreeReward);
    Prefs::SetEnumValue("unnamed", static_cast<Ads>(7));
    Prefs::SetObjectValue("null", std::shared_ptr<Visit>());
    // The last write passes true, and after it nothing is left unflushed, the earlier writes
    // included.
    Prefs::SetObjectValue("record", Visit{local, Ads::Rewarded}, true);
    EXPECT_FALSE(Platform::Preferences().HasUnflushedChanges());
    // The first store is let go before the second opens the same folder, so what is read below
    // comes from the file and not from memory.
    Platform::Services().preferences.reset();
    Platform::Services().preferences = std::make_shared<SqlitePreferenceStore>(folder.Path());

    // Both dates hold the same 639032040000000000 ticks, those of 10:00 UTC. The UTC one adds 2^62
    // to them and the local one subtracts 2^63, so the kind survives along with the moment. A
    // float is stored as a real number but a double as text with 17 digits, so that 0.1 comes back
    // exactly. An enum is stored by name, or by number when the value has no name; inside a record
    // it is a number.
    EXPECT_EQ(Platform::Preferences().All(),
              (PreferenceStore::Values{{"bool", 1},
                                       {"int", -7},
                                       {"float", 50.0},
                                       {"double", "0.10000000000000001"},
                                       {"local", "-8584339996854775808"},
                                       {"never", "0"},
                                       {"utc", "5250718058427387904"},
                                       {"text", "dé,\"1\"\n"},
                                       {"enum", "FreeReward"},
                                       {"unnamed", "7"},
                                       {"null", ""},
                                       {"record", R"({"when":"2026-01-05T11:00:00+01:00","state":1,"share":50.0})"}}));
    EXPECT_TRUE(Prefs::GetBool("bool"));
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 50);
    EXPECT_EQ(Prefs::GetString("text"), "dé,\"1\"\n");
    EXPECT_EQ(Prefs::GetDouble("double"), 0.1);
    EXPECT_EQ(Prefs::GetDateTime("local"), local);
    EXPECT_EQ(Prefs::GetDateTime("utc"), local.ToUniversalTime());
    EXPECT_EQ(Prefs::GetDateTime("utc").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Prefs::GetEnumValue<Ads>("enum"), Ads::FreeReward);
    EXPECT_EQ(Prefs::GetEnumValue<Ads>("unnamed"), static_cast<Ads>(7));
    EXPECT_EQ(Prefs::GetObjectValue<Visit>("record").when, local);
    // The key written from a null pointer does exist, yet reading it gives the default passed
    // here.
    EXPECT_EQ(Prefs::GetObjectValue("null", Visit{.share = 3}).share, 3);
    // The services outlive this test's locals, so the store in the folder is replaced while the
    // folder still stands.
    Platform::Services().preferences = std::make_shared<PreferenceStore>();
}

TEST_F(StoredValuesTest, WhatDoesNotFitGivesTheDefaultOrThrows) {
    Prefs::SetInt("two", 2);
    Prefs::SetString("text", "abc");
    // 2 is an integer but not 1, so it reads as false and not as the default. Only the absent key
    // gives the default.
    EXPECT_FALSE(Prefs::GetBool("two", true));
    EXPECT_TRUE(Prefs::GetBool("absent", true));
    // An integer entry is not converted to a float; it counts as another kind and gives the
    // default.
    EXPECT_EQ(Prefs::GetFloat("two", 9), 9);
    EXPECT_EQ(Prefs::GetDouble("text", 9), 9);
    // A number that cannot be parsed falls back to the default, but a date, an enum or an object
    // in a broken form throws, so callers of these three need to expect exceptions.
    EXPECT_THROW(Prefs::GetDateTime("text"), std::invalid_argument);
    EXPECT_THROW(Prefs::GetEnumValue<Ads>("text"), std::invalid_argument);
    EXPECT_THROW(Prefs::GetObjectValue<Visit>("text"), JsonError);
}

// A balance of NaN or an infinity, as the file gives back a NULL or a huge REAL, would swallow every later grant; a
// count beyond 32 bits would read as some other count.
TEST_F(StoredValuesTest, ANumberThatIsNotFiniteOrBeyondItsTypeIsSetAsideAndTheLargestAreKept) {
    // As text, as NaN is not equal to itself.
    const auto shown = [](const PreferenceValue& value) {
        return std::visit([](const auto& stored) { return fmt::format("{}", stored); }, value);
    };
    // To be called after a typed reading, since it is the reading that moves the entry: "coins" is
    // gone and its value stands unchanged under "coins_unreadable".
    const auto setAside = [&](std::string_view key, const PreferenceValue& value) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(shown(Stored(fmt::format("{}_unreadable", key))), shown(value)) << key;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 1e308 and 3.5e38 are finite as doubles but beyond the largest float, about 3.4e38, so they
    // would turn into infinities when narrowed.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e308, -1e308, 3.5e38}) {
        Platform::Preferences().Set("coins", value);
        EXPECT_EQ(Prefs::GetFloat("coins", 7), 7) << value;
        setAside("coins", value);
    }
    // Held in 64 bits so that adding or subtracting one does not overflow. Cut to 32 bits, 2^40
    // would read as 0 and `largest + 1` as the smallest int.
    const std::int64_t largest = std::numeric_limits<int>::max();
    const std::int64_t smallest = std::numeric_limits<int>::min();
    for (const std::int64_t value : {largest + 1, smallest - 1, std::int64_t{1} << 40}) {
        Platform::Preferences().Set("count", value);
        Platform::Preferences().Set("flag", value);
        EXPECT_EQ(Prefs::GetInt("count", 7), 7) << value;
        EXPECT_TRUE(Prefs::GetBool("flag", true)) << value;
        setAside("count", value);
        setAside("flag", value);
    }
    // Doubles are stored as text, so a value that is not finite arrives as a word that a parser
    // may accept as a number.
    for (const std::string_view text : {"nan", "inf", "-Infinity"}) {
        Prefs::SetString("share", text);
        EXPECT_EQ(Prefs::GetDouble("share", 7), 7) << text;
        setAside("share", std::string(text));
    }

    // The edges of each type still count as readable: the largest float, the smallest int, and
    // 1e300, which would not fit a float but does fit a double.
    Prefs::SetFloat("coins", std::numeric_limits<float>::max());
    Prefs::SetInt("count", std::numeric_limits<int>::min());
    Prefs::SetDouble("share", 1e300);
    Prefs::SetString("text", "nan");
    EXPECT_EQ(Prefs::GetFloat("coins"), std::numeric_limits<float>::max());
    EXPECT_EQ(Prefs::GetInt("count"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetDouble("share"), 1e300);
    // Another kind than the reading's is no number of it, and gives the default as it always did.
    EXPECT_EQ(Prefs::GetFloat("text", 7), 7);
    EXPECT_TRUE(Prefs::HasKey("text"));
}

TEST_F(StoredValuesTest, DataStateLoadsOnFirstReadAndWritesOnlyOnRequest) {
    IDataStateService& state = *DataStateService::Instance();
    Prefs::SetInt("kept", 4);
    // `TryGet` looks only at what is already in memory; `Get` is what loads the entry from the
    // preferences.
    EXPECT_EQ(state.TryGet<int>("kept"), std::nullopt);
    EXPECT_EQ(state.Get("kept", 0), 4);
    EXPECT_EQ(state.Get("a.b", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("a.b"));
    // The `Get` above left its default 5 in memory as an int without storing it, so asking for the
    // same path as a float throws.
    EXPECT_THROW(state.Get("a.b", 1.0f), std::bad_any_cast);

    state.Set("flag", true, true);
    // Without the third argument only the memory changes: the store still holds the 1 of the line
    // before.
    state.Set("flag", false);
    state.Set("ads", Ads::FreeReward, true);
    state.Set("half", 0.5, true);
    state.Set<std::string>("name", "Ink", true);
    EXPECT_EQ(Stored("flag"), PreferenceValue(1));
    // The data state stores an enum as the text of its number, whereas `SetEnumValue` stores the
    // name. The two forms are not alike for the same value.
    EXPECT_EQ(Stored("ads"), PreferenceValue("2"));
    EXPECT_EQ(Stored("half"), PreferenceValue("0.5"));
    EXPECT_EQ(Stored("name"), PreferenceValue("Ink"));
}

TEST_F(StoredValuesTest, DataStateListenersAndRemovalGoByExactPath) {
    IDataStateService& state = *DataStateService::Instance();
    std::vector<int> heard;
    // The handler assigns and does not append, so `heard` shows the last call alone.
    state.AddListener("a.b", [&](const std::any& old, const std::any& now) {
        heard = {std::any_cast<int>(old), std::any_cast<int>(now)};
    });
    state.Set("a.b.c", 1);
    state.Set("a.bc", 1);
    // "a.b" has no value of its own yet, so removing it leaves the child "a.b.c" in place, and
    // neither the child nor "a.bc" has reached the listener.
    state.Remove("a.b");
    EXPECT_EQ(state.TryGet<int>("a.b.c"), 1);
    EXPECT_THAT(heard, IsEmpty());

    state.Set("a.b", 2, true);
    state.Set("a.b", 3);
    // Now "a.b" has a value, and removing it takes "a.b.c" and the stored entry along. "a.bc"
    // stays, because only a dot starts a child. The listener hears nothing of the removal.
    state.Remove("a.b");
    EXPECT_THAT(heard, ElementsAre(2, 3));
    EXPECT_EQ(state.TryGet<int>("a.b.c"), std::nullopt);
    EXPECT_EQ(state.TryGet<int>("a.bc"), 1);
    EXPECT_FALSE(Prefs::HasKey("a.b"));
}

TEST_F(StoredValuesTest, StatisticsWriteCountersOnlyWhenTheyChange) {
    StatisticsManager statistics;
    std::vector<int> levels;
    statistics.OnCurrentLevelChanged.Add(&statistics, [&](int level) { levels.push_back(level); });
    statistics.SetSoundEnabled(true);
    // Zero is already the current amount, so no entry appears for it below, while the sound
    // setting does leave one.
    statistics.SetSoftCurrency(0);
    // 1 is the level a new player has and the second 2 repeats the first, so of three calls one is
    // raised and written.
    for (const int level : {1, 2, 2}) statistics.SetCurrentLevelNumber(level);
    EXPECT_THAT(levels, ElementsAre(2));
    EXPECT_EQ(Platform::Preferences().All(),
              (PreferenceStore::Values{{"current_level_number", 2}, {"settings_sound_state", 1}}));
}

TEST_F(StoredValuesTest, AStoredLevelNumberBelowTheFirstReadsAsTheFirst) {
    StatisticsManager statistics;
    for (const int stored : {-7, 0}) {
        // Written behind the back of `statistics`, which still sees each new number, as it reads
        // the store anew and raises anything below 1 to 1.
        Prefs::SetInt(StatisticsManager::CurrentLevelNumberKey, stored);
        EXPECT_EQ(statistics.CurrentLevelNumber(), 1) << stored;
    }
    Prefs::SetInt(StatisticsManager::CurrentLevelNumberKey, 4);
    EXPECT_EQ(statistics.CurrentLevelNumber(), 4);
}

TEST(AbTestDefaults, GiveTheRewardRhythmAndTheConsentPopup) {
    std::vector<Ads> rhythm;
    for (int level = 1; level <= 7; ++level) rhythm.push_back(AbTestRvSettings().ForLevel(level).showAdsState);
    EXPECT_THAT(rhythm, ElementsAre(Ads::None, Ads::FreeReward, Ads::None, Ads::Rewarded, Ads::Rewarded, Ads::None,
                                    Ads::Rewarded));
    // With nothing to repeat, level 5 gives no ad, where the default settings give a rewarded one.
    EXPECT_EQ(AbTestRvSettings{.rewardedLoop = {}}.ForLevel(5).showAdsState, Ads::None);
    EXPECT_EQ(SamplingAbTestData().samplingDropEvents.size(), 81u);

    AbTestPopupData popup;
    EXPECT_TRUE(popup.IsShowGdprPopup());
    popup.SetAttPopupTargetIosVersion("1.0");
    EXPECT_TRUE(popup.IsShowAttPopup());
}

}  // namespace
}  // namespace Inkvale
