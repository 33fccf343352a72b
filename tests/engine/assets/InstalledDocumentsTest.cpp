/*
 * Sets the two ways of giving Assets a JSON document against each other. One passed to Install is
 * still there after AppLifecycle::Reset, while one passed to AddDocument is gone. Where both have
 * the same path, the added one is found first.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class InstalledDocumentsTest : public EngineTest {};

TEST_F(InstalledDocumentsTest, AnInstalledDocumentOutlastsTheResetThatDropsOneSuppliedForARun) {
    Assets::Install("test/installed/Kept", Json::Parse(R"({"children": [{"name": "Kept"}]})"));
    Assets::AddDocument("test/installed/Dropped", Json::Parse(R"({"children": [{"name": "Dropped"}]})"));
    AppLifecycle::Reset();

    EXPECT_TRUE(Assets::HasDocument("test/installed/Kept"));
    EXPECT_FALSE(Assets::HasDocument("test/installed/Dropped"));
    // The list holds whole paths, not names relative to the folder asked for.
    EXPECT_EQ(Assets::ListDocuments("test/installed"), std::vector<std::string>{"test/installed/Kept"});
    // It loads as a baked template would, children and all.
    EXPECT_EQ(Assets::Require<Template>("test/installed/Kept").Root()->transform->Find("Kept")->Name(), "Kept");
}

TEST_F(InstalledDocumentsTest, ADocumentSuppliedForARunStandsInFrontOfAnInstalledOneOfTheSamePath) {
    Assets::Install("test/installed/Both", Json::Parse(R"({"which": "installed"})"));
    EXPECT_EQ(Assets::RawDocument("test/installed/Both").At("which").AsString(), "installed");
    // Adding under an installed path is no error: the lookup that has just given "installed" must
    // now give "run".
    Assets::AddDocument("test/installed/Both", Json::Parse(R"({"which": "run"})"));
    EXPECT_EQ(Assets::RawDocument("test/installed/Both").At("which").AsString(), "run");
}

}  // namespace
}  // namespace Inkvale
