#include "app/GameTest.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {
namespace {

/// The parameter is what a key is spoilt with, as `--pref` takes it.
class SavesTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(SavesTest, WithAnyOneKeySpoiltTheGameStillPlays) {
    Boot();
    Run("advance 6");
    const PreferenceStore::Values healthy = Platform::Preferences().All();
    Quit();
    const TemporaryFolder copy;
    std::filesystem::copy(saves.Path(), copy.Path());

    for (const auto& [key, value] : healthy) {
        std::filesystem::copy(copy.Path(), saves.Path(), std::filesystem::copy_options::overwrite_existing);
        try {
            Boot(fmt::format("--fps 30 --pref {}={}", key, GetParam()));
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
