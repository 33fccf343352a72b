/*
 * Checks which rules `AdPlacementsController` asks, and in what order, when the availability of a
 * placement is queried. The rules made by `Rule` write their name and the placement they were
 * given to `asked`, so a test compares the sequence of calls as well as the answer.
 */
#include <limits>

#include <gmock/gmock.h>

#include "foundation/ads/placements/AdPlacementsController.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

class AdPlacementsTest : public testing::Test {
protected:
    static constexpr AdModule video = AdModule::RewardedVideo;
    using Parameters = std::vector<AdAvailabilityParameter>;

    /// A rule that notes in `asked` its own name and the placement's.
    PlacementCheck Rule(std::string name, bool passes) {
        return [this, name, passes](const std::string& placement) {
            asked.push_back(name + ":" + placement);
            return passes;
        };
    }

    AdPlacementsController placements;
    std::vector<std::string> asked;
};

TEST_F(AdPlacementsTest, AnUnknownNameFollowsTheDefaultsRulesByPriorityUntilOneFails) {
    using Limits = std::numeric_limits<int>;
    // Listed in reverse, so that only sorting by priority, lowest number first, gives the expected
    // order.
    const Parameters parameters{{video, "last", Rule("last", true), Limits::max()},
                                {video, "middle", Rule("middle", false), 0},
                                {video, "first", Rule("first", true), Limits::min()}};
    placements.AddPlacement(std::make_shared<AdPlacementSpec>(video, "Default", parameters, Rule("checker", true)));

    EXPECT_FALSE(placements.IsAdModuleByPlacementAvailable(video, "roulette"));
    // `last` and `checker` are absent because `middle` has already failed, and the rules hear the
    // asked name, not `Default`.
    EXPECT_THAT(asked, ElementsAre("first:roulette", "middle:roulette"));
}

TEST_F(AdPlacementsTest, AChildThatReplacesItsParentStillAsksTheParentsChecker) {
    placements.AddPlacement(std::make_shared<AdPlacementSpec>(video, "spin", Parameters(), Rule("parent", false)));
    placements.AddPlacement(std::make_shared<AdPlacementSpec>("spin", placements.GetPlacement(video, "spin"),
                                                              Parameters(), Rule("own", true)));

    // The child's own checker passes, so the refusal can only come from the replaced parent.
    EXPECT_FALSE(placements.IsAdModuleByPlacementAvailable(video, "spin"));
    EXPECT_THAT(asked, ElementsAre("own:spin", "parent:spin"));
}

}  // namespace
}  // namespace Inkvale
