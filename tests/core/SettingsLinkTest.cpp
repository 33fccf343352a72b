/*
 * Checks that a settings link leads to the object in its file, is null when empty and throws when
 * the file holds another class; LinkTo fills the link through its field codec.
 */
#include "app/RegisterTypes.h"
#include "core/settings/SettingsLink.h"
#include "engine/assets/Asset.h"
#include "engine/base/FieldReader.h"
#include "engine/base/Fields.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class SettingsLinkTest : public EngineTest {
protected:
    SettingsLinkTest() { RegisterTypes(); }
};

SettingsLink<CoinLevelObjectSettings> LinkTo(const Json& path) {
    SettingsLink<CoinLevelObjectSettings> link;
    FieldReader reader;
    FieldCodec<SettingsLink<CoinLevelObjectSettings>>::Read(link, path, reader);
    return link;
}

TEST_F(SettingsLinkTest, FollowsItsFileAndThrowsWhenEmptyOrOfAnotherClass) {
    const auto coins = LinkTo(Json("settings/pets/CoinLevelObjectSettings"));
    ASSERT_NE(coins.Get(), nullptr);
    EXPECT_EQ(&*coins, coins.Get());

    // Get answers null for an empty link, so a caller can ask first; the arrow and the star throw
    // instead.
    const auto empty = LinkTo(Json());
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_THROW((void)empty->mansionReplacedCurrencyType, std::logic_error);
    EXPECT_THROW((void)*empty, std::logic_error);

    // Reading the link accepts this path; the wrong class comes to light when the link is
    // followed.
    const auto skulls = LinkTo(Json("settings/pets/SkullAnnouncerSettings"));
    EXPECT_THROW((void)skulls.Get(), ContentError);
    EXPECT_THROW((void)skulls->mansionReplacedCurrencyType, ContentError);
}

}  // namespace
}  // namespace Inkvale
