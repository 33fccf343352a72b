/*
 * Checks that `CheckContent` accepts the game's own shooter skin settings and a small authored
 * outfit, and that it throws a `ContentError` naming the outfit and the reason once its skin or
 * its body has no match.
 */
#include "engine/assets/Assets.h"
#include "presentation/PresentationTest.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {
namespace {

using testing::HasSubstr;

class ShooterSkinsSettingsTest : public PresentationTest {
protected:
    /// One outfit of the thin body, worn in red as `skin`.
    void Author(std::string_view skeletonType, std::string_view skin) {
        // Doubled braces are literal to fmt; the two single pairs take the body and the skin. Only
        // Thin is linked to a rig, so Fat has none.
        settings.Read(Json::Parse(fmt::format(
            R"({{ "linkInfo": [{{ "type": "Thin", "asset": "rigs/humanoid" }}],
                 "skinsData": [{{ "type": "Archer", "skeletonType": "{}", "skinsData": [{{ "key": "Red", "skinName": "{}" }}] }}] }})",
            skeletonType, skin)));
    }

    ShooterSkinsSettings settings;
};

TEST_F(ShooterSkinsSettingsTest, TheBakeRefusesAnOutfitWhoseRigLacksALookOrWhoseBodyHasNoRig) {
    EXPECT_NO_THROW(Assets::Require<ShooterSkinsSettings>("settings/skins/ShooterSkinsSettings").CheckContent());
    // The sample passes as it is, so each refusal below comes from the one value changed.
    Author("Thin", "archer_red");
    EXPECT_NO_THROW(settings.CheckContent());

    const struct {
        std::string_view skeletonType, skin, reason;
    } refused[] = {
        {"Thin", "forester_red", R"(Archer: rigs/humanoid has no skin "forester_red")"},
        {"Fat", "archer_red", "Archer: no rig for the body Fat"},
    };
    for (const auto& [skeletonType, skin, reason] : refused) {
        Author(skeletonType, skin);
        try {
            settings.CheckContent();
            // Reached only if nothing was thrown.
            ADD_FAILURE() << skin << " on " << skeletonType << " passed";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string(reason)));
        }
    }
}

}  // namespace
}  // namespace Inkvale
