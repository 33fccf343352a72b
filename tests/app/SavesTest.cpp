#include "app/GameTest.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {
namespace {

/// The parameter is what a key is spoilt with, as `--pref` takes it.
class SavesTest : public GameTest, public testing::WithParamInterface<const char*> {};

std::string Shown(const PreferenceValue* value) {
    if (!value) return "nothing";
    return std::visit([](const auto& stored) { return fmt::format("{}", stored); }, *value);
}

/// A spoilt key and another whose value follows from it at the start.
struct Follows {
    std::string_view spoilt;
    std::string_view key;
};

constexpr std::array follows{
    // Without the bought pets, the pet in use is not the player's, and is put away.
    Follows{"bought_pet_skins_update", "player_data_updated"},
};

/// A timed event whose running period's timer is spoilt starts a new period: a new mode, prize and id.
struct Restarts {
    std::string_view timer;
    std::array<std::string_view, 3> keys;
};

constexpr std::array restarts{
    Restarts{"boltreach_spin_off_duration_timer", {"boltreach_spin_off", "boltreach_should_", "default_string"}},
};

/// The keys whose values differ between the two, with both values, leaving out the spoilt key, the copy of its
/// junk that the game keeps aside, and what follows from it.
std::vector<std::string> Differences(const PreferenceStore::Values& expected, const PreferenceStore::Values& actual,
                                     std::string_view spoilt) {
    const std::string aside = fmt::format("{}_unreadable", spoilt);
    const auto followsFromSpoilt = [&](std::string_view key) {
        return std::ranges::any_of(follows,
                                   [&](const Follows& pair) { return pair.spoilt == spoilt && pair.key == key; }) ||
               std::ranges::any_of(restarts, [&](const Restarts& event) {
                   return spoilt.starts_with(event.timer) &&
                          std::ranges::any_of(event.keys,
                                              [&](std::string_view prefix) { return key.starts_with(prefix); });
               });
    };
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, value] : expected) keys.insert(key);
    for (const auto& [key, value] : actual) keys.insert(key);
    std::vector<std::string> differences;
    for (const std::string& key : keys) {
        const auto find = [&](const PreferenceStore::Values& values) -> const PreferenceValue* {
            const auto found = values.find(key);
            return found == values.end() ? nullptr : &found->second;
        };
        const std::string wanted = Shown(find(expected));
        const std::string found = Shown(find(actual));
        if (key != spoilt && key != aside && !followsFromSpoilt(key) && wanted != found) {
            differences.push_back(fmt::format("{}: {} in place of {}", key, found, wanted));
        }
    }
    return differences;
}

TEST_P(SavesTest, WithAnyOneKeySpoiltTheGameStillPlays) {
    Boot();
    Run("advance 6");
    const PreferenceStore::Values healthy = Platform::Preferences().All();
    Quit();
    const TemporaryFolder copy;
    std::filesystem::copy(saves.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    const auto restore = [&] {
        std::filesystem::remove_all(saves.Path());
        std::filesystem::copy(copy.Path(), saves.Path(), std::filesystem::copy_options::recursive);
    };

    // Once the game has started, and has read what it keeps, a healthy save holds these values. Play that follows
    // may well go otherwise with a key spoilt, as a level count that starts over.
    const std::string options = "--fps 30";
    restore();
    Boot(options);
    const PreferenceStore::Values started = Platform::Preferences().All();
    Quit();

    for (const auto& [key, value] : healthy) {
        restore();
        try {
            Boot(fmt::format("{} --pref {}={}", options, key, GetParam()));
            EXPECT_THAT(Differences(started, Platform::Preferences().All(), key), testing::IsEmpty())
                << "with " << key << " spoilt";
            Run("advance 1");
            Quit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << key << ": " << error.what();
            driver.reset();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Junk, SavesTest, testing::Values("j{unk", "-7", "[null]"));

}  // namespace
}  // namespace Inkvale
