#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "objects/ropes/RopeComponent.h"

namespace Inkvale {

class LevelObject;
class PhysicalLevelObject;
class Rigidbody2D;
class Rope;

/// Lays out a rope's segments between its objects, and lets go of an object that is destroyed.
class RopeCreateComponent final : public RopeComponent {
public:
    /// Asks an object to hinge itself to the rope's body, at that point of its own space.
    static inline Event<LevelObject*, Rigidbody2D*, Vector3> OnShouldConnectLevelObject;
    /// The last segment is listed twice.
    static inline Event<Rope*, const Segments&> OnRopeGenerated;
    static inline Event<Rope*> OnRopeDestroyed;
    /// Also raised at once for a rope on a fixed point.
    static inline Event<Rope*> OnRopeBecomeEmpty;

    void Initialize(Rope* owner) override;
    void Enable() override;
    void Disable() override;

private:
    void GenerateRope();
    void CreateSegments(Vector2 hookPoint, Vector2 endPoint);
    void DestroyRope();
    void PutFirstSegmentOnHook();
    void Rope_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects);
    void Rope_OnPrepareForCome();
    void Stage_OnObjectsCame(Rope* arrivedRope);
    void MainObject_OnPreDestroy();
    void HookObject_OnPreDestroy();

    Ref<PhysicalLevelObject> mainObject;
    Ref<PhysicalLevelObject> hookObject;
    Segments ropeSegments;
    /// A destroyed object lies in its pool, so the rope is never laid out to it again.
    bool hasLostObject = false;
};

}  // namespace Inkvale
