/*
 * Pins down what the collection helpers do at their edges: empty lists, indexes and counts out of
 * range, and the order in which elements are visited. Draws are passed in as functions where a
 * result must be fixed, so these tests do not hang on chance.
 */
#include <gmock/gmock.h>

#include "foundation/collections/ArrayHelper.h"
#include "foundation/collections/HashSetExtensions.h"
#include "foundation/collections/LinkedListExtensions.h"
#include "foundation/collections/ListExtensions.h"
#include "foundation/collections/StackRandomizer.h"

namespace Inkvale {
namespace {

using Ints = std::vector<int>;
using testing::ElementsAre;

TEST(ArrayExtension, AnEmptyListGivesDefaultsAndDrawsNothing) {
    // Throws if called, so the test fails should an empty list ask for a random index.
    const auto draw = [](int, int) -> int { throw std::logic_error("drew"); };
    EXPECT_EQ(ArrayExtension::RandomObject(Ints{}, draw), 0);
    EXPECT_EQ(ListExtensions::First(Ints{}), 0);
    EXPECT_EQ(ListExtensions::Last(Ints{}), 0);
    // The set has indexes 0 and 1, so 2 is the first one past its end.
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(std::set{4, 5}, 2), 0);
    EXPECT_THAT(ArrayExtension::RandomObjects(Ints{}, 3), ElementsAre());
}

// The list goes from 1, 2 to 0, 1, 2 as index -3 is clamped to the front, then gains a single 3.
// Indexes 7 and 4 remove nothing. A count of 0 still draws one element, and a count of 9 draws all
// four.
TEST(ArrayExtension, OutOfRangeArgumentsAreClampedOrIgnored) {
    Ints list{1, 2};
    EXPECT_TRUE(ArrayExtension::InsertExclusive(list, -3, 0));
    EXPECT_FALSE(ArrayExtension::AddExclusive(list, 2));
    ArrayExtension::AddRangeExclusive(list, {3, 3, 1});
    ArrayHelper::DeleteArrayElement(list, 7);
    EXPECT_THAT(ArrayExtension::RemoveAt(list, 4), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(ArrayExtension::RandomObjects(list, 0).size(), 1u);
    EXPECT_THAT(ArrayExtension::RandomObjects(list, 9), testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(ArrayExtension::EnsureLength(list, 2, true), ElementsAre(0, 1, 2, 3));
    // Without the flag a longer list is not cut to 0, 1 but replaced by two defaults.
    EXPECT_THAT(ArrayExtension::EnsureLength(list, 2, false), ElementsAre(0, 0));
}

TEST(ArrayExtension, WalksInTheOrderCallersRelyOn) {
    // Keeps what is in just one of the lists: the shared 3 goes, both 2s stay, and the 4 of the
    // second list comes last.
    EXPECT_THAT(ArrayExtension::Diff(Ints{1, 2, 2, 3}, Ints{3, 4}), ElementsAre(1, 2, 2, 4));

    Ints list{1, 2, 3, 4};
    // Drawing the lower bound each time makes the result fixed.
    ArrayExtension::Shuffle(list, [](int min, int) { return min; });
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));

    std::vector<Ints> grid(2, Ints(2));
    // The first index runs fastest: 0 goes to [0][0], 1 to [1][0], 2 to [0][1].
    ArrayExtension::FillGridWith(grid, [next = 0]() mutable { return next++; });
    EXPECT_THAT(grid, ElementsAre(Ints{0, 2}, Ints{1, 3}));

    Ints seen;
    // Returning true ends the walk, here at the 3, so 4 and 1 are not seen.
    ArrayExtension::ForEach(list, [&](int value) { return seen.emplace_back(value) == 3; });
    EXPECT_THAT(seen, ElementsAre(2, 3));
}

TEST(StackRandomizer, WithAFullStackEveryRunOfPicksHoldsEachCandidateOnce) {
    // The candidates are 10 to 14, and a stack of 99 has room for more than these five. Since
    // overlapping runs of five each hold all of them, the picks must repeat in one order.
    StackRandomizer randomizer(10, 5, 99);
    Ints picks;
    ArrayExtension::InitWith(
        picks, [&] { return randomizer.GetRandomIndex(); }, 20);
    for (auto run = picks.begin(); run + 5 <= picks.end(); ++run) {
        EXPECT_THAT(Ints(run, run + 5), testing::UnorderedElementsAre(10, 11, 12, 13, 14));
    }
}

}  // namespace
}  // namespace Inkvale
