/*
 * Drops a bouncing crate through a trigger zone onto a floor and checks that the relay on the
 * floor's child reports its parent as owner, and that the crate's tag leads from the collider that
 * was hit to the crate's body.
 */
#include "engine/physics/Rigidbody2D.h"
#include "levels/RegisterLevelsTypes.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using CollisionTagging = EngineTest;

TEST_F(CollisionTagging, ARelayReportsItsOwnerAndTheTagLeadsToTheOtherOwner) {
    // The level types must be registered before Spawn can build them by name from the JSON.
    RegisterLevelsTypes();
    const Ref<SceneObject> crate = Spawn(R"({"position": [0, 20], "Rigidbody2D": {"material": {"bounciness": 0.9}},
        "children": [{"name": "Shape", "BoxCollider2D": {}, "CollidableObject": {"gameObjectReference": "..", "type": "PhysicalObject"}}]})");
    const Ref<SceneObject> level = Spawn(R"({"children": [{"name": "Floor", "BoxCollider2D": {},
        "BoxCollider2D#zone": {"offset": [0, 9], "isTrigger": true},
        "CollisionNotifier": {"gameObjectReference": ".."}, "CollidableObject": {"type": "Monolith"}}]})");

    std::string heard;
    // Makes a handler that adds its mark to heard, so that one string shows the order of events.
    const auto note = [&](char mark) {
        return [&, mark](SceneObject* owner, Collider2D* other) {
            heard += mark;
            EXPECT_EQ(owner, level.Get());
            EXPECT_EQ(other->GetComponent<CollidableObject>()->Owner<Rigidbody2D>()->sceneObject, crate.Get());
        };
    };
    CollisionNotifier* relay = level->GetComponentInChildren<CollisionNotifier>();
    relay->OnCustomTriggerEnter2D.Add(relay, note('('));
    relay->OnCustomTriggerExit2D.Add(relay, note(')'));
    relay->OnCustomCollisionEnter2D.Add(
        relay, [&](SceneObject* owner, const Collision2D& hit) { note('[')(owner, hit.collider); });
    relay->OnCustomCollisionExit2D.Add(
        relay, [&](SceneObject* owner, const Collision2D& hit) { note(']')(owner, hit.collider); });
    // Long enough to fall through the zone and bounce, but over before the crate rises into the
    // zone again.
    RunSeconds(0.58);
    EXPECT_EQ(heard, "()[]");

    const Ref<CollidableObject> ownerless = relay->GetComponent<CollidableObject>();
    EXPECT_EQ(ownerless->Type(), CollidableObjectType::Monolith);
    // Without a gameObjectReference the tag has a type but no owner.
    EXPECT_FALSE(ownerless->Owner<Component>());
}

}  // namespace
}  // namespace Inkvale
