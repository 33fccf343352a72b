/*
 * Checks 3D ray casts against box colliders and the ray test of a plane. Most tests set boxes
 * along the z axis and send the same ray through them from z = -50, so an expected distance is 50
 * plus the z of the face it meets. The raycast writes into a buffer of the caller's and returns
 * how many entries it filled; Names reads just that many, since the rest hold nothing of this
 * cast.
 */
#include "engine/base/Plane.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class Physics3DTest : public EngineTest {
protected:
    Ref<BoxCollider3D> Box(std::string_view name, Vector3 position, Vector3 size = Vector3(2)) {
        const Ref<SceneObject> object = SceneObject::Create(std::string(name));
        object->transform->SetPosition(position);
        const Ref<BoxCollider3D> box = object->AddComponent<BoxCollider3D>();
        box->size = size;
        return box;
    }

    static std::vector<std::string> Names(std::span<const RaycastHit3D> hits, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->Name());
        return names;
    }

    // Despite its name it runs along positive z.
    const Ray down{{0, 0, -50}, {0, 0, 1}};
};

TEST_F(Physics3DTest, ReportsHitsNearestFirstWhateverTheOrderTheyWereMade) {
    Box("far", {0, 0, 20});
    Box("near", {0, 0, -10});
    Box("middle", {0, 0, 5});
    // It spans x from 9 to 11, so the ray passes it by.
    Box("aside", {10, 0, 0});
    std::array<RaycastHit3D, 8> hits;
    const int count = Physics3D::Raycast(down, hits);
    EXPECT_THAT(Names(hits, count), testing::ElementsAre("near", "middle", "far"));
    // The near box's front face is at z = -11, 39 away from the ray's start.
    EXPECT_FLOAT_EQ(hits[0].distance, 39);
    EXPECT_EQ(hits[0].point, Vector3(0, 0, -11));
    EXPECT_EQ(hits[0].normal, Vector3(0, 0, -1));
}

TEST_F(Physics3DTest, AFullBufferKeepsTheNearestAndTheLimitsHold) {
    // Made from the farthest to the nearest, so a buffer that kept the first two it came across
    // would hold the wrong ones.
    for (int i = 0; i < 6; ++i) Box(fmt::format("box{}", 5 - i), {0, 0, float(5 - i) * 5});
    std::array<RaycastHit3D, 2> two;
    EXPECT_THAT(Names(two, Physics3D::Raycast(down, two)), testing::ElementsAre("box0", "box1"));
    EXPECT_EQ(Physics3D::Raycast(down, std::span<RaycastHit3D>()), 0);
    std::array<RaycastHit3D, 8> hits;
    // The front faces are 49, 54 and 59 away, so a reach of 55 takes in two.
    EXPECT_EQ(Physics3D::Raycast(down, 55, LayerMask::All(), hits), 2) << "only the boxes within reach";
}

TEST_F(Physics3DTest, SkipsWhatIsInactiveDisabledOrMaskedOut) {
    // Every box that must be skipped stands in front of the one that must be seen.
    Box("inactive", {0, 0, -20})->sceneObject->SetActive(false);
    Box("disabled", {0, 0, -10})->SetEnabled(false);
    const Ref<BoxCollider3D> other = Box("other layer", {0, 0, 0});
    other->sceneObject->SetLayer(Layer::Named("UI"));
    Box("seen", {0, 0, 10});
    std::array<RaycastHit3D, 8> hits;
    EXPECT_THAT(Names(hits, Physics3D::Raycast(down, 1000, ~LayerMask::Named({"UI"}), hits)),
                testing::ElementsAre("seen"));
}

TEST_F(Physics3DTest, ABoxTurnsAndScalesWithItsObject) {
    // Turned 45 degrees about y, a 2-unit cube shows its edge to a ray along z, at half a diagonal from its centre.
    const Ref<BoxCollider3D> box = Box("turned", {0, 0, 0});
    box->transform->SetRotation(FromEuler({0, 45, 0}));
    std::array<RaycastHit3D, 1> hits;
    ASSERT_EQ(Physics3D::Raycast(down, hits), 1);
    EXPECT_NEAR(hits[0].distance, 50 - std::sqrt(2.f), 1e-4);
    box->transform->SetRotation({});
    box->transform->SetLocalScale(Vector3(1, 1, 10));
    ASSERT_EQ(Physics3D::Raycast(down, hits), 1);
    // Stretched tenfold, the cube reaches from z = -10 to 10.
    EXPECT_NEAR(hits[0].distance, 40, 1e-4);
    // The uneven scale must not stretch the normal.
    EXPECT_NEAR(glm::length(hits[0].normal), 1, 1e-5);
}

TEST_F(Physics3DTest, ARayFromInsideMeetsTheFaceItLeavesBy) {
    Box("around", {0, 0, 0}, Vector3(10));
    std::array<RaycastHit3D, 1> hits;
    // From inside, the hit is on the far face 5 away, and its normal is turned back against the
    // ray.
    ASSERT_EQ(Physics3D::Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hits), 1);
    EXPECT_FLOAT_EQ(hits[0].distance, 5);
    EXPECT_EQ(hits[0].normal, Vector3(-1, 0, 0));
}

TEST(PlaneTest, ARayMeetsThePlaneAheadAndMissesItWhenParallelOrBehind) {
    // The normal is 2 long and must be brought to unit length, or the distance of 10 from y = 7
    // down to y = -3 would come out wrong.
    const Plane floor({0, 2, 0}, {0, -3, 0});
    float distance = -1;
    EXPECT_TRUE(floor.Raycast(Ray{{1, 7, 2}, {0, -1, 0}}, distance));
    EXPECT_FLOAT_EQ(distance, 10);
    EXPECT_FALSE(floor.Raycast(Ray{{1, 7, 2}, {1, 0, 0}}, distance)) << "parallel";
    EXPECT_EQ(distance, 0);
    EXPECT_FALSE(floor.Raycast(Ray{{1, 7, 2}, {0, 1, 0}}, distance)) << "pointing away";
    // A plane behind the ray is a miss, but the distance is still written and is negative; a
    // parallel ray writes 0.
    EXPECT_LT(distance, 0);
    EXPECT_FALSE(Plane(Vector3(0), {}).Raycast(Ray{{0, 1, 0}, {0, -1, 0}}, distance)) << "no normal";
}

}  // namespace
}  // namespace Inkvale
