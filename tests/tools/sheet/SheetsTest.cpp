#include "core/keys/EffectKeys.h"
#include "engine/render/Pixels.h"
#include "platform/desktop/TemporaryFolder.h"
#include "sheet/SheetStudio.h"
#include "sheet/Sheets.h"

namespace Inkvale {
namespace {

std::set<std::string> PicturesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().stem().string());
    return names;
}

TEST(Sheets, EveryEffectKeyIsSeenOnItsPicture) {
    const TemporaryFolder folder;
    Sheets::Effects(folder.Path());
    for (const std::string_view key : EffectKeys::All()) {
        const Pixels picture = Pixels::LoadPng(folder.Path() / fmt::format("{}.png", key));
        // A faint wisp, or one leaf of a fall across the whole screen, is some dozens of pixels; an unseen effect none.
        EXPECT_GT(SheetStudio::Coverage(picture), 10) << key << " cannot be seen";
    }
}

TEST(Sheets, OutfitsAndPetsHaveAPictureEachWithTheirFiguresOnIt) {
    const TemporaryFolder folder;
    Sheets::Outfits(folder.Path() / "outfits");
    Sheets::Pets(folder.Path() / "pets");
    const std::set<std::string> outfits = PicturesIn(folder.Path() / "outfits");
    EXPECT_EQ(outfits.size(), 70u);
    EXPECT_TRUE(outfits.contains("archer") && outfits.contains("beak_doctor"));
    EXPECT_EQ(PicturesIn(folder.Path() / "pets"),
              (std::set<std::string>{"bat", "cat", "chicken", "dragon", "drone", "duck", "parrot"}));
    // Three figures of some thousands of pixels each.
    EXPECT_GT(SheetStudio::Coverage(Pixels::LoadPng(folder.Path() / "outfits/archer.png")), 6000);
    EXPECT_GT(SheetStudio::Coverage(Pixels::LoadPng(folder.Path() / "pets/cat.png")), 3000);
}

TEST(Sheets, ThePropsArePicturedWholeBrokenAndBurnt) {
    const TemporaryFolder folder;
    Sheets::Props(folder.Path());
    EXPECT_EQ(PicturesIn(folder.Path()), (std::set<std::string>{"whole", "broken", "burnt", "spikes"}));
    // Breaking and burning change much of the level's top half, where the props stand.
    const Pixels whole = Pixels::LoadPng(folder.Path() / "whole.png");
    for (const char* after : {"broken.png", "burnt.png"}) {
        const Pixels changed = Pixels::LoadPng(folder.Path() / after);
        int differing = 0;
        for (std::size_t i = 0; i < whole.data.size() / 2; ++i) {
            differing += glm::distance(Vector4(whole.data[i]), Vector4(changed.data[i])) > 40;
        }
        EXPECT_GT(differing, 5000) << after;
    }
}

}  // namespace
}  // namespace Inkvale
