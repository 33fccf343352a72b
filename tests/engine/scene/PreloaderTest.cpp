/*
 * Checks that assets are loaded leaf first and only once, both by stepping an Assets::Preload
 * directly and by letting a Preloader component run over frames. The fixture registers Piece and
 * adds a small tree of in-memory documents. A Piece appends its path to a shared static list when
 * it has finished loading, and the tests compare that list with the expected order. A step given
 * zero time loads at most one piece, which makes the order and the pace visible.
 */
#include "engine/assets/Asset.h"
#include "engine/assets/Preload.h"
#include "engine/base/Fields.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Preloader.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the order in which pieces finish loading.
class Piece final : public Asset {
public:
    // Static, so it outlives the pieces and the test that loaded them; the fixture has to clear it
    // before a test can compare it.
    static inline std::vector<std::string> loaded;

    // The parts are references to other pieces, so a piece can finish only after they have. This
    // is what makes the documents a tree.
    void Fields(FieldVisitor& visit) override {
        Asset::Fields(visit);
        visit("parts", parts);
    }
    void OnLoaded() override { loaded.push_back(Path()); }

    std::vector<Ref<Piece>> parts;
};

class PreloaderTest : public EngineTest {
protected:
    PreloaderTest() {
        TypeRegistry::Add<Piece>("Piece");
        Piece::loaded.clear();
        // A root with two branches that share a leaf, and a branch with a bad part.
        AddPiece("test/Root", {"test/Left", "test/Right"});
        AddPiece("test/Left", {"test/Leaf"});
        AddPiece("test/Right", {"test/Leaf"});
        AddPiece("test/Leaf", {});
        AddPiece("test/Broken", {"test/Leaf", "test/Bad"});
        // Piece visits no field called "unknown", which makes this document bad and, through its
        // parts, test/Broken as well.
        AddDocument("test/Bad", R"({"class": "Piece", "unknown": 1})");
    }

    static void AddPiece(const std::string& path, const std::vector<std::string>& parts) {
        Json names = Json::MakeArray();
        for (const std::string& part : parts) names.Push(part);
        AddDocument(path, Json::MakeObject({{"class", "Piece"}, {"parts", names}}).Dump());
    }

    /// Steps with no time to spare, so that each step loads at most one piece. The number of steps it took.
    static int StepThrough(Assets::Preload& preload) {
        // Starts at 1 because the call that returns true ends the loop without being counted in
        // its body; a preload that ends at once gives 1.
        int steps = 1;
        while (!preload.Step(std::chrono::microseconds(0))) {
            // Turns a preload that makes no progress into a failed test instead of a hang.
            if (++steps > 100) throw std::runtime_error("the preload does not end");
        }
        return steps;
    }
};

TEST_F(PreloaderTest, LoadsOnePieceAtATimeWhatIsNeededFirstAndEachOnce) {
    Assets::Preload preload("test/Root");
    // The first step only finds out that Root needs something else first, so nothing is loaded
    // yet.
    ASSERT_FALSE(preload.Step(std::chrono::microseconds(0)));
    EXPECT_THAT(Piece::loaded, IsEmpty());
    StepThrough(preload);
    EXPECT_THAT(Piece::loaded, ElementsAre("test/Leaf", "test/Left", "test/Right", "test/Root"));

    // What the game asks for later is the same tree, already loaded.
    const Piece& root = Assets::Require<Piece>("test/Root");
    ASSERT_EQ(root.parts.size(), 2u);
    // Both branches must hold the very same leaf object, not two equal ones.
    EXPECT_EQ(root.parts[0]->parts[0].Get(), root.parts[1]->parts[0].Get());
    EXPECT_EQ(Piece::loaded.size(), 4u);
}

TEST_F(PreloaderTest, LoadsEverythingInOneStepThatHasTheTime) {
    Assets::Preload preload("test/Root");
    EXPECT_TRUE(preload.Step(std::chrono::seconds(10)));
    EXPECT_THAT(Piece::loaded, ElementsAre("test/Leaf", "test/Left", "test/Right", "test/Root"));
}

TEST_F(PreloaderTest, EndsAtABadOrMissingAssetAndLeavesItsErrorToWhoeverAsksLater) {
    Assets::Preload broken("test/Broken");
    StepThrough(broken);
    // The leaf comes before the bad part and is kept; Broken itself is not loaded, since one of
    // its parts failed.
    EXPECT_THAT(Piece::loaded, ElementsAre("test/Leaf"));
    EXPECT_THROW(Assets::Require<Piece>("test/Broken"), ContentError);

    Assets::Preload absent("test/Absent");
    EXPECT_EQ(StepThrough(absent), 1);
    EXPECT_EQ(Assets::Find<Piece>("test/Absent"), nullptr);
    // A missing asset ends the preload in its first step and leaves no fault behind.
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(PreloaderTest, TheComponentLoadsItsAssetsOverFramesAndEndsItself) {
    const Ref<SceneObject> loader =
        Spawn(R"({"Preloader": {"assets": ["test/Left", "test/Root"], "millisecondsAFrame": 0}})");
    // The frame in which it wakes goes by; then one to find that the leaf is needed, one for it, one for its branch.
    RunFrames(1);
    EXPECT_THAT(Piece::loaded, IsEmpty());
    RunFrames(3);
    // Both outcomes are accepted, so the test does not depend on whether the third frame already
    // reaches the branch.
    EXPECT_THAT(Piece::loaded, testing::AnyOf(ElementsAre("test/Leaf"), ElementsAre("test/Leaf", "test/Left")));
    EXPECT_NE(loader->GetComponent<Preloader>(), nullptr);
    RunFrames(20);
    EXPECT_THAT(Piece::loaded, ElementsAre("test/Leaf", "test/Left", "test/Right", "test/Root"));
    EXPECT_EQ(loader->GetComponent<Preloader>(), nullptr);
}

TEST_F(PreloaderTest, TheComponentGoesOnToItsNextAssetsWhileItsFrameHasTime) {
    const Ref<SceneObject> loader =
        Spawn(R"({"Preloader": {"assets": ["test/Left", "test/Right", "test/Root"], "millisecondsAFrame": 10000}})");
    // One frame to wake and one whose ten seconds are enough for all three assets.
    RunFrames(2);
    EXPECT_THAT(Piece::loaded, ElementsAre("test/Leaf", "test/Left", "test/Right", "test/Root"));
    EXPECT_EQ(loader->GetComponent<Preloader>(), nullptr);
}

TEST_F(PreloaderTest, TheComponentLoadsEveryFileOfAFolderAfterItsAssets) {
    Assets::DeclareFolder<Piece>("pieces");
    AddDocument("pieces/B", R"({"parts": ["test/Leaf"]})");
    AddDocument("pieces/A", "{}");
    Spawn(R"({"Preloader": {"assets": ["test/Left"], "folders": ["pieces"], "millisecondsAFrame": 0}})");
    RunFrames(20);
    // A comes before B although B was added first, and the leaf that B needs is not loaded again
    // because Left brought it in.
    EXPECT_THAT(Piece::loaded, ElementsAre("test/Leaf", "test/Left", "pieces/A", "pieces/B"));
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

}  // namespace
}  // namespace Inkvale
