/*
 * Checks what a bake remembers between runs and how it reports failures. Each Run makes a new
 * context, so anything carried over comes from the folders on disk.
 */
#include "tools/bake/BakeFolders.h"

namespace Inkvale {
namespace {

using BakeContextTest = BakeFolders;

TEST_F(BakeContextTest, SlowWorkRunsOncePerInputAndLostOutputsComeBackFromTheCache) {
    int runs = 0;
    const auto bake = [&](std::string input) {
        Run([&](BakeContext& context) {
            context.Produce({"copy 1", input}, [&] {
                ++runs;
                // A space in a name, a leading newline and an empty file must all survive the
                // cache unchanged.
                return std::vector<BakeOutput>{{"a b/out", input}, {"empty", ""}};
            });
        });
        return Baked("a b/out");
    };
    EXPECT_EQ(bake("\none"), "\none");
    EXPECT_EQ(bake("two"), "two");
    EXPECT_EQ(bake("\none"), "\none");
    std::filesystem::remove(root / "assets/a b/out");
    EXPECT_EQ(bake("\none"), "\none");
    EXPECT_EQ(Baked("empty"), "");
    // Four bakes had two different inputs, so the third and fourth came from the cache.
    EXPECT_EQ(runs, 2);
}

TEST_F(BakeContextTest, OutputsWithoutASourceAreRemoved) {
    Run([](BakeContext& context) { context.Write("old", "x"); });
    Run([](BakeContext& context) { context.Write("new", "x"); });
    EXPECT_FALSE(Baked("old"));
    EXPECT_TRUE(Baked("new"));
}

TEST_F(BakeContextTest, AFolderOfSomebodyElsesFilesIsNotTouched) {
    BakeFiles::Write(root / "assets/diary", "x");
    // The step does nothing, so the context itself objects, by throwing out of Run and not through
    // the refusals.
    EXPECT_THROW(Run([](BakeContext&) {}), BakeError);
    EXPECT_TRUE(Baked("diary"));
}

TEST_F(BakeContextTest, EveryFailingJobIsReported) {
    const auto refusals = Run([](BakeContext& context) {
        context.ForEach(20, [](size_t i) {
            if (i % 10 == 3) throw BakeError("file", std::to_string(i), "bad");
        });
    });
    // Jobs 3 and 13 fail, and the set sorts them as text, with "13" before "3".
    EXPECT_THAT(refusals, testing::ElementsAre("file: 13: bad", "file: 3: bad"));
}

}  // namespace
}  // namespace Inkvale
