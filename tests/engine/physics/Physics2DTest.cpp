/*
 * Checks the casts and overlap queries of Physics2D against one fixed world: a closed edge loop, a
 * trigger box on a layer of its own, a circle enlarged by its scale and a disabled box. The
 * fixture's constructor spawns them before each test. Casts fill the shared hits list, and Names()
 * turns it into a string, so one comparison covers both which colliders were found and in what
 * order.
 */
#include "PhysicsTest.h"

namespace Inkvale {
namespace {

class PhysicsQueries : public PhysicsTest {
protected:
    PhysicsQueries() {
        // Along y = 0 the loop's walls stand at x = 51 and 69, and the zone spans 15 to 25. The
        // ball's scale makes its radius 2, so it reaches down only to y = 1 and a thin ray passes
        // below it. The disabled box stands first in the ray's way and must not show up.
        Spawn(R"({"children": [
            {"name": "loop", "position": [60, 0], "EdgeCollider2D": {"points": [[-9,-9],[-9,9],[9,9],[9,-9],[-9,-9]]}},
            {"name": "zone", "position": [20, 0], "layer": "Enemy", "BoxCollider2D": {"size": 10, "isTrigger": true}},
            {"name": "ball", "position": [40, 3], "scale": 2, "CircleCollider2D": {"radius": 1}},
            {"name": "off", "position": [10, 0], "BoxCollider2D": {"size": 4, "enabled": false}}]})");
    }

    std::string Names() const {
        std::string names;
        for (const RaycastHit2D& hit : hits) names += hit.collider->Name() + " ";
        return names;
    }

    std::vector<RaycastHit2D> hits;
};

TEST_F(PhysicsQueries, CastsGiveEachColliderOnceNearestFirst) {
    Physics2D::RaycastAll({0, 0}, {7, 0}, Physics2D::Unlimited, LayerMask::All(), hits);
    ASSERT_EQ(Names(), "zone loop ");
    EXPECT_THAT(hits[1].point, IsAt(51, 0));
    EXPECT_THAT(hits[1].normal, IsAt(-1, 0));
    // The direction was 7 long, yet the distance is 51 world units and not 51 / 7.
    EXPECT_NEAR(hits[1].distance, 51, 0.01f);

    // A radius of 1.5 reaches above the ball's lowest point at y = 1, so this cast finds it too.
    // The centroid is the circle's centre on contact: 69 + 1.5 = 70.5.
    Physics2D::CircleCastAll({100, 0}, 1.5f, {-1, 0}, Physics2D::Unlimited, LayerMask::All(), hits);
    ASSERT_EQ(Names(), "loop ball zone ");
    EXPECT_THAT(hits[0].point, IsAt(69, 0));
    EXPECT_THAT(hits[0].centroid, IsAt(70.5f, 0));

    // Turned by 90 degrees the box stands 3 tall and touches the ball; after 45 units it is still
    // short of the loop at 51.
    Physics2D::BoxCastAll({0, 0}, {3, 1}, 90, {1, 0}, 45, ~LayerMask::Named({"Enemy"}), hits);
    EXPECT_EQ(Names(), "ball ");
}

TEST_F(PhysicsQueries, ARayOfNoLengthAsksWhatIsAtItsOrigin) {
    EXPECT_EQ(Physics2D::Raycast({22, 1}, {})->collider->Name(), "zone");
    EXPECT_THAT(Physics2D::Raycast({22, 1}, {1, 0})->point, IsAt(22, 1));
    EXPECT_FALSE(Physics2D::Raycast({14, 0}, {}));
    // An edge collider is only its line, so the middle of the loop holds nothing.
    EXPECT_FALSE(Physics2D::Raycast({60, 0}, {}));
}

TEST_F(PhysicsQueries, OverlapsAreNearestFirstAndSeeChangesAtOnce) {
    std::vector<Ref<Collider2D>> found;
    // From (44, 0) the ball is 5 - 2 = 3 away, the loop 51 - 44 = 7 and the zone 44 - 25 = 19.
    Physics2D::OverlapCircleAll({44, 0}, 25, LayerMask::All(), found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Name() + found[1]->Name() + found[2]->Name(), "ballloopzone");

    // No frame runs between these two changes and the query, which must see both all the same.
    Destroy(found[0]);
    found[1]->transform->SetPosition(Vector2(500, 0));
    Physics2D::OverlapCircleAll({44, 0}, 25, LayerMask::All(), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Name(), "zone");
}

}  // namespace
}  // namespace Inkvale
