/*
 * Checks how an AssetLink finds its asset from JSON, a GUID or a full project path, and when it
 * counts as loaded. Templates, settings and sprites are fetched at once, while background loads
 * need frames to run before their callbacks arrive. Shipped files are read through the WWW calls,
 * and unlike the template here they can be unloaded.
 */
#include <fstream>

#include "engine/base/Fields.h"
#include "engine/base/ThreadPool.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCatalog.h"
#include "foundation/FoundationTest.h"
#include "foundation/appinfo/TargetSettings.h"
#include "foundation/assets/AssetLink.h"
#include "foundation/text/PathUtils.h"
#include "platform/Platform.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using AssetLinkTest = FoundationTest;

TEST_F(AssetLinkTest, LoadsTemplatesSettingsAndSpritesByTheirContentPath) {
    AddDocument("templates/fx/Spark", "{}");
    AssetLink link = FromJson<AssetLink>("templates/fx/Spark");
    EXPECT_EQ(link.Name(), "Spark");
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_TRUE(link.GetAsset<SceneObject>()->IsTemplate());
    EXPECT_TRUE(link.GetInstance<Transform>()->IsActiveAndEnabled());
    // Nothing is there to unload for a template, even one just fetched and instantiated.
    EXPECT_FALSE(link.Unload());
    EXPECT_FALSE(link.IsLoaded());

    EXPECT_EQ(AssetLink::FromGuid("settings/TargetSettings").GetAsset<TargetSettings>(), TargetSettings::Instance());
    EXPECT_TRUE(AssetLink::FromGuid(SpriteCatalog().Paths().at(0)).GetAsset<Sprite>());
}

// The same broken link is read twice: it gives a null asset at first, and once links are checked
// the reading itself throws.
TEST_F(AssetLinkTest, TheBakeRefusesALinkThatLeadsNowhere) {
    EXPECT_FALSE(FromJson<AssetLink>("templates/Nothing").GetAsset());
    Assets::SetChecksLinks(true);
    EXPECT_THROW(FromJson<AssetLink>("templates/Nothing"), FieldError);
}

// The empty link answers null within the call, ahead of the load begun before it. After the frames
// that load adds its true, and a further request for the loaded template is answered within the
// call, hence false, true, true.
TEST_F(AssetLinkTest, ABackgroundLoadAlwaysCallsBackOnce) {
    AddDocument("templates/Spark", "{}");
    const AssetLink link = AssetLink::FromGuid("templates/Spark");
    std::vector<bool> answers;
    const Callback<Object*> note = [&](Object* asset) { answers.push_back(asset != nullptr); };
    link.GetAssetAsync(note);
    AssetLink().GetAssetAsync(note);
    EXPECT_THAT(answers, ElementsAre(false));
    RunFrames(3);
    link.GetAssetAsync(note);
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST_F(AssetLinkTest, AShippedFileCountsAsLoadedOnlyOnceItIsRead) {
    ThreadPool::SetLockstep(true);
    // Points the shipped files at a temporary folder and keeps a copy of that path for the lines
    // below.
    const auto folder = Platform::Services().folders.shippedFiles = Platform::Folders().temporaryCache;
    std::filesystem::create_directories(folder / "Music");
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // search.
    std::ofstream(folder / "Music/theme.ogg") << "bytes";
    EXPECT_EQ(PathUtils::FindPathByPattern("/Music/*.ogg", PathUtils::PathPatternType::File),
              folder / "Music/theme.ogg");

    std::vector<std::string> answers;
    const Callback<const std::string*> note = [&](const std::string* bytes) {
        answers.push_back(bytes ? *bytes : "none");
    };
    AssetLink link = AssetLink::FromFullPath("Assets/StreamingAssets/Music/theme.ogg");
    EXPECT_THAT(link.CachedWWWStreamingAssetPath(), StartsWith("jar:file:///"));
    link.GetWWWAsync(note);
    // A folder has no bytes to read, yet its callback must still come, with null.
    AssetLink::FromFullPath("Assets/StreamingAssets/Music").GetWWWAsync(note);
    EXPECT_FALSE(link.IsLoaded());
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("bytes", "none"));
    EXPECT_TRUE(link.Unload());
}

}  // namespace
}  // namespace Inkvale
