#include <set>

#include "app/GameTest.h"
#include "engine/render/Pixels.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/UiText.h"
#include "kit/KitIngameScreen.h"
#include "ui/LayoutChecks.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/screen/BuilderScreen.h"
#include "uikit/screens/GalleryScreen.h"
#include "uikit/screens/ResultUnlock.h"
#include "uikit/screens/Roulette.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale {
namespace {

using testing::Gt;
using testing::Lt;

constexpr std::string_view KitScene = "--scene templates/uikit/flow/KitFlowScene";

/// From the round's win to the builder's variant panel.
constexpr std::string_view ToTheBuilder =
    "until screen Ingame\npress WinButton\nuntil screen ResultUnlock\nwait 2.5\npress CoinsOffer/Skip\nwait 3\n"
    "press StarsOffer/Continue\nuntil screen RateUs\npress LaterButton\nuntil screen Builder\nwait 3";

/// The kit's flow as inkvale-kit runs it, drawn as the window draws it.
class KitProgramTest : public GameTest {
protected:
    Pixels Shoot(std::string_view name) {
        const std::filesystem::path file = saves.Path() / "shots" / fmt::format("{}.png", name);
        Run("shot " + file.string());
        return Pixels::LoadPng(file);
    }

    /// Whether `part` lies on the face of `panel`, a common panel: clear of its ink rim and of the lip along its foot,
    /// which take up to 40 of the panel's units.
    static testing::AssertionResult StandsOn(const Transform& panel, const Transform& part) {
        const Rect face = Layout::OnScreen(panel);
        const float room = 40.0f * face.height / RectTransform::Of(panel).Size().y;
        return Layout::Inside(Layout::OnScreen(part), face, -room);
    }

    static const Transform& VariantPanel() {
        const Ref<UiKit::BuilderScreen> screen = Scene::Get().Find<UiKit::BuilderScreen>();
        EXPECT_TRUE(screen);
        return *screen->transform->Find("UnlockPanel/Panel");
    }

    /// The word of a button whose label is the first text below `row`.
    static UiText* WordOf(const Transform& row) {
        for (const Transform* child : row.Children()) {
            if (const Ref<UiText> text = child->GetComponent<UiText>()) return text.Get();
        }
        return nullptr;
    }

    static int CountColours(const Pixels& picture) {
        std::set<std::uint32_t> colours;
        for (const Pixels::Pixel& pixel : picture.data) colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        return static_cast<int>(colours.size());
    }

    /// The share of pixels whose colour moved by more than a faint shade between the two pictures.
    static double ChangedShare(const Pixels& before, const Pixels& after) {
        int changed = 0;
        for (size_t i = 0; i < before.data.size(); ++i) {
            const glm::ivec4 difference = glm::abs(glm::ivec4(before.data[i]) - glm::ivec4(after.data[i]));
            if (difference.r + difference.g + difference.b > 24) ++changed;
        }
        return double(changed) / double(before.data.size());
    }
};

// The screens that no kit screen owns, the loader and the first-run popup, have no camera of their own given them: the
// kit's scene must still draw them, or a new player faces one colour and a popup that takes taps unseen.
TEST_F(KitProgramTest, TheFirstRunPopupIsDrawnAndItsAcceptLeadsIntoTheRound) {
    Boot(fmt::format("{} --consent manual", KitScene));
    Run("wait 3");
    const Pixels popup = Shoot("consent");
    EXPECT_THAT(CountColours(popup), Gt(100));
    const Json accept = Run("press Accept");
    // The accept button is green, as a button that goes on.
    const Pixels::Pixel button = popup.At(accept.At("x").AsInteger() - 110, accept.At("y").AsInteger());
    EXPECT_THAT(int(button.r), Lt(int(button.g)));
    EXPECT_THAT(int(button.b), Lt(int(button.g)));
    Run("until screen Ingame\nwait 1");
    EXPECT_THAT(ChangedShare(popup, Shoot("round")), Gt(0.5));
}

// The kit's screens reach down to the lower edge, where a banner, now that it is drawn, would lie over their buttons:
// the builder's own are there. Its ad loads all the same.
TEST_F(KitProgramTest, NoBannerCoversTheKitsScreens) {
    Boot(KitScene);
    Run("until screen Ingame\nwait 5");
    EXPECT_EQ(CountEvents("On max AdRespond: AdType = Banner; AdId = banner; Result = Success; Error: ; Delay = 1000"),
              1);
    EXPECT_FALSE(Run("state").At("banner").AsBool());
    Run("press WinButton\nuntil screen ResultUnlock\nwait 2.5\npress CoinsOffer/Skip\nwait 3\npress "
        "StarsOffer/Continue");
    Run("until screen RateUs\npress LaterButton\nuntil screen Builder\nwait 3\npress HammerCell/Build");
    EXPECT_FALSE(Run("state").At("banner").AsBool());
}

// The result's video covers the kit's screens while it plays: a player who cannot see it cannot close it.
TEST_F(KitProgramTest, TheResultsVideoIsDrawnOverTheResultScreen) {
    Boot(KitScene);
    Run("until screen Ingame\npress WinButton\nuntil screen ResultUnlock\nwait 2.5");
    const Pixels result = Shoot("result");
    Run("press CoinsOffer/Video\nwait 1");
    EXPECT_TRUE(Run("state").At("ad").AsBool());
    const Pixels video = Shoot("video");
    EXPECT_THAT(ChangedShare(result, video), Gt(0.4));
    Run("wait 7");
    EXPECT_FALSE(Run("state").At("ad").AsBool());
    EXPECT_THAT(ChangedShare(video, Shoot("after")), Gt(0.4));
}

// The multiplier's badge sits on the video button's corner, clear of the button's word in every language.
TEST_F(KitProgramTest, TheResultsMultiplierLeavesTheCollectWordClear) {
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        BootNewPlayer(fmt::format("{} --pref language={}", KitScene, language));
        Run("until screen Ingame\npress WinButton\nuntil screen ResultUnlock\nwait 2.5");
        const Ref<UiKit::UiScreenResultUnlock> screen = Scene::Get().Find<UiKit::UiScreenResultUnlock>();
        ASSERT_TRUE(screen);
        const Transform* badge = screen->transform->Find("CoinsOffer/Video/Body/Badge");
        const Transform* row = screen->transform->Find("CoinsOffer/Video/Body/Row");
        ASSERT_TRUE(badge && row);
        EXPECT_EQ(badge->Find("Label")->GetComponent<UiText>()->Text(), "x3");
        const auto word = std::ranges::find_if(
            row->Children(), [](const Transform* child) { return child->GetComponent<UiText>() != nullptr; });
        ASSERT_NE(word, row->Children().end());
        EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*badge), Layout::OnScreen(**word), 1.0f));
    }
}

// The round's two buttons stand on the cream of their panel, even while the win button breathes: a button across the
// panel's top edge looks torn off it.
TEST_F(KitProgramTest, TheRoundsButtonsStandOnTheirPanel) {
    Boot(KitScene);
    Run("until screen Ingame\nwait 1");
    const Ref<KitIngameScreen> screen = Scene::Get().Find<KitIngameScreen>();
    ASSERT_TRUE(screen);
    const Transform* panel = screen->transform->Find("Panel");
    ASSERT_TRUE(panel);
    // A breath lasts 1.2 s: the buttons are measured across two of them.
    for (int moment = 0; moment < 24; ++moment) {
        SCOPED_TRACE(moment);
        for (const char* button : {"WinButton", "LoseButton"}) EXPECT_TRUE(StandsOn(*panel, *panel->Find(button)));
        Run("wait 0.1");
    }
}

// Each variant cell's picture, price and build button stand on the builder's panel, the buttons clear of its lip and
// of the screen's lower edge.
TEST_F(KitProgramTest, TheBuildersVariantCellsStandOnTheirPanel) {
    Boot(KitScene);
    Run(ToTheBuilder);
    const Transform* panel = &VariantPanel();
    const std::vector<Transform*> cells = panel->Find("Cells")->Children();
    ASSERT_EQ(cells.size(), 3u);
    for (const Transform* cell : cells) {
        SCOPED_TRACE(cell->sceneObject->Path());
        for (const char* part : {"Picture", "Price", "Build"}) EXPECT_TRUE(StandsOn(*panel, *cell->Find(part))) << part;
    }
}

// The collection's two offers stand below its board, not on its lip.
TEST_F(KitProgramTest, TheCollectionsOffersStandBelowItsBoard) {
    Boot(KitScene);
    Run("until screen Ingame");
    // The menu opens from the second run on.
    Boot(KitScene);
    Run("until screen Main\nwait 1\npress ShopButton\nuntil screen Gallery\nwait 1");
    const Ref<UiKit::GalleryScreenBase> screen = Scene::Get().Find<UiKit::GalleryScreenBase>();
    ASSERT_TRUE(screen);
    const Rect board = Layout::OnScreen(*screen->transform, "Board");
    for (const char* offer : {"Buttons/Unlock", "Buttons/Video"})
        EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*screen->transform, offer), board)) << offer;
}

// The wheel's countdown stays up under the prize it has just given: the prize's ribbon must leave it whole, not cut
// it in half behind the dim.
TEST_F(KitProgramTest, TheWheelsCountdownLiesClearOfThePrizesRibbon) {
    for (const std::string_view shape : Layout::Shapes) {
        SCOPED_TRACE(shape);
        BootNewPlayer(fmt::format("{} --size {} --pref current_level_number=9", KitScene, shape));
        Run("until screen Roulette\npress Free\nuntil screen Unlock\nwait 1");
        const Ref<UiKit::RouletteScreen> wheel = Scene::Get().Find<UiKit::RouletteScreen>();
        const Ref<UiKit::UiPopupUnlock> prize = Scene::Get().Find<UiKit::UiPopupUnlock>();
        ASSERT_TRUE(wheel && prize);
        ASSERT_TRUE(wheel->transform->Find("Timer")->sceneObject->IsActiveInHierarchy());
        const Layout::Named wheelParts = {{"countdown", Layout::OnScreen(*wheel->transform, "Timer")},
                                          {"title", Layout::OnScreen(*wheel->transform, "Title")}};
        const Layout::Named prizeParts = {{"ribbon", Layout::OnScreen(*prize->transform, "Panel/Ribbon")},
                                          {"continue", Layout::OnScreen(*prize->transform, "Panel/Continue")}};
        EXPECT_THAT(Layout::Overlaps(wheelParts, prizeParts), testing::IsEmpty());
    }
}

// Free look shows the ground down to the screen's foot, at the location's own view and panned as near as the scroll
// zone lets the camera come: below the ground's near edge there is only the sky's pale end.
TEST_F(KitProgramTest, TheBuildersGroundReachesTheScreensFootInFreeLook) {
    for (const std::string_view shape : {"540x960", "768x1024"}) {
        SCOPED_TRACE(shape);
        BootNewPlayer(fmt::format("{} --size {}", KitScene, shape));
        Run(std::string(ToTheBuilder) + "\npress HammerCell/Build\nwait 10");
        const Ref<UiKit::BuilderController> builder = Scene::Get().Find<UiKit::BuilderController>();
        ASSERT_TRUE(builder);
        std::vector<Rect> grounds;
        for (const UiKit::LocationController* location : Scene::Get().FindAll<UiKit::LocationController>()) {
            const Ref<Transform> found = location->transform->Find("Ground");
            ASSERT_TRUE(found) << location->LocationId();
            const Transform& ground = *found;
            const Vector3 a = ground.TransformPoint(Vector3(-0.5f, 0.5f, -0.5f));
            const Vector3 b = ground.TransformPoint(Vector3(0.5f, 0.5f, 0.5f));
            grounds.push_back(Rect::FromMinMax(glm::min(Vector2(a.x, a.z), Vector2(b.x, b.z)),
                                               glm::max(Vector2(a.x, a.z), Vector2(b.x, b.z))));
        }
        const auto footOnGround = [&](std::string_view where) {
            ASSERT_NE(builder->BuilderCamera(), nullptr);
            const Camera& camera = *builder->BuilderCamera();
            const Vector2 screen = Screen::Size();
            for (const float x : {0.1f, 0.5f, 0.9f}) {
                const Ray ray = camera.ScreenPointToRay(Vector2(x * screen.x, 0.0f));
                ASSERT_LT(ray.direction.y, 0.0f);
                const Vector3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
                const bool onGround = std::ranges::any_of(
                    grounds, [&](const Rect& ground) { return ground.Contains(Vector2(hit.x, hit.z)); });
                EXPECT_TRUE(onGround) << where << ": the foot at " << x << " of the width meets the plane at " << hit.x
                                      << ", " << hit.z;
            }
        };
        footOnGround("at the location's view");
        // Drags up the screen pull the view toward the camera until the zone stops it.
        const int width = int(Screen::Size().x), height = int(Screen::Size().y);
        for (int drag = 0; drag < 6; ++drag)
            Run(fmt::format("drag {} {} {} {}\nwait 1.5", width / 2, height * 6 / 10, width / 2, height * 3 / 10));
        footOnGround("panned to the zone's near edge");
    }
}

// The video cell's word is as readable as the hammer cell's beside it, and lies whole on its button.
TEST_F(KitProgramTest, TheBuildersVideoCellSaysBuildAsLargeAsItsNeighbours) {
    for (const std::string_view shape : {"540x960", "768x1024"}) {
        SCOPED_TRACE(shape);
        BootNewPlayer(fmt::format("{} --size {}", KitScene, shape));
        Run(ToTheBuilder);
        const Transform& panel = VariantPanel();
        const Transform *hammer = nullptr, *video = nullptr;
        for (const Transform* cell : panel.Find("Cells")->Children()) {
            const Transform* build = cell->Find("Build");
            (build->Find("Body/Row") ? video : hammer) = build;
        }
        ASSERT_TRUE(hammer && video);
        UiText* hammerWord = WordOf(*hammer->Find("Body"));
        UiText* videoWord = WordOf(*video->Find("Body/Row"));
        ASSERT_TRUE(hammerWord && videoWord);
        EXPECT_EQ(videoWord->Text(), hammerWord->Text());
        const Rect hammerGlyphs = Layout::OnScreen(*hammerWord->transform, Layout::DrawnBounds(*hammerWord));
        const Rect videoGlyphs = Layout::OnScreen(*videoWord->transform, Layout::DrawnBounds(*videoWord));
        EXPECT_GE(videoGlyphs.height, 0.8f * hammerGlyphs.height)
            << Layout::Describe(videoGlyphs) << " beside " << Layout::Describe(hammerGlyphs);
        EXPECT_TRUE(Layout::Inside(videoGlyphs, Layout::OnScreen(*video->Find("Body"))));
        const Transform* icon = video->Find("Body/Row")->Children().front();
        EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*icon), videoGlyphs));
        // The look's floor for a button's height, in canvas units.
        EXPECT_GE(RectTransform::Of(*video).Size().y, 130.0f);
    }
}

}  // namespace
}  // namespace Inkvale
