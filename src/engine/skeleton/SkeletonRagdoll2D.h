#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/Affine2.h"

namespace Inkvale {

class Bone;
class Rigidbody2D;
class Skeleton;
class SkeletonAnimation;

/// Hands the `SkeletonAnimation` of its object over to physics. Each bone with a bounding box in the skin gets a body,
/// on a child object named as the bone, with a `HingeJoint2D` to the body above it. Clips play on for slots and for the
/// other bones. A bone whose body's object is deactivated vanishes, with the bodiless bones on it.
class SkeletonRagdoll2D final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// Builds the bodies at once, at rest, in the present pose. Does nothing while active. Afterwards the skin may
    /// change.
    void Apply();
    /// The bodies leave physics at once, and the bones follow their local poses again. Disabling does this too.
    void Remove();
    bool IsActive() const { return !bodies.empty(); }

    /// Null while it is not active, or for a bone without a body.
    Ref<Rigidbody2D> GetRigidbody(std::string_view boneName) const;
    Ref<Rigidbody2D> RootRigidbody() const { return IsActive() ? bodies.front() : nullptr; }
    /// In the order of the bones.
    const std::vector<Ref<Rigidbody2D>>& Rigidbodies() const { return bodies; }

    /// Where the skeleton's object would be, had it travelled with the root body.
    Vector3 EstimatedSkeletonPosition() const;
    /// Moves the skeleton's object, and the bodies with it.
    void SetSkeletonPosition(Vector3 position);

    /// These are read by `Apply`.
    float rootMass = 5;
    float limbMass = 1.5f;
    /// Degrees that a joint may turn either way.
    float rotationLimit = 35;
    float gravityScale = 1;
    /// The torque with which a joint resists turning.
    float jointFriction = 150;
    float angularDrag = 0.6f;
    /// Limited joints could hold a fallen figure up like a tripod, so at first this torque tips it the way it leans.
    float toppleTorque = 9000;
    std::string colliderLayer = "Ragdoll";

private:
    /// A driven bone, and its pose in its body's space.
    struct Link {
        Bone* bone;
        Affine2 offset;
    };

    void OnDisable() override { Remove(); }
    void AddBody(Bone& bone);
    Rigidbody2D* BodyAbove(const Bone& bone) const;
    void IgnoreOwnCollisions() const;
    void Topple();
    void DriveBones();
    void SkeletonAnimation_OnRebuild();

    Ref<SkeletonAnimation> animation;
    /// The owner of the linked bones.
    Ref<Skeleton> skeleton;
    std::vector<Ref<Rigidbody2D>> bodies;
    /// One for each body.
    std::vector<Link> links;
    Vector2 rootOffset{0, 0};
    float toppleTimeLeft = 0;
};

}  // namespace Inkvale
