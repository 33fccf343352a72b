/*
 * Lets physics bodies pose the bones of a skeleton. `Apply` makes a body and a link for each bone
 * that has a bounding box, then subscribes `DriveBones` to the physics notices, and each notice
 * carries the bodies' poses over into the bones' `pinnedWorld`. `bodies` and `links` run in
 * parallel, index by index, and a filled `bodies` is what counts as active. `Remove` unsubscribes,
 * unpins the bones and destroys the bodies' objects. `Topple` pushes the root body during the
 * first moments.
 */
#include "engine/skeleton/SkeletonRagdoll2D.h"

#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Inkvale {
namespace {

constexpr float ToppleSeconds = 1.5f;
/// Past this lean, in degrees, a figure falls by itself.
constexpr float ToppledLean = 70;
/// How far ahead, in seconds, the lean is judged, so that the push goes along with a blow.
constexpr float LeanForesight = 0.2f;

Affine2 WorldOf(const Transform& transform) {
    return Affine2::FromMatrix(transform.LocalToWorld());
}

}  // namespace

void SkeletonRagdoll2D::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("rootMass", rootMass);
    visit("limbMass", limbMass);
    visit("rotationLimit", rotationLimit);
    visit("gravityScale", gravityScale);
    visit("jointFriction", jointFriction);
    visit("angularDrag", angularDrag);
    visit("toppleTorque", toppleTorque);
    visit("colliderLayer", colliderLayer);
}

void SkeletonRagdoll2D::CheckContent() {
    if (!GetComponent<SkeletonAnimation>()) throw ContentError("a ragdoll needs a SkeletonAnimation on its object");
    Layer::Named(colliderLayer);
}

void SkeletonRagdoll2D::Apply() {
    if (IsActive()) return;
    animation = GetComponent<SkeletonAnimation>();
    skeleton = animation->GetSkeleton();
    const SkinPointer skin = skeleton->GetSkin();
    // Returns before anything is built or subscribed, so the ragdoll stays inactive and `Apply`
    // can be called again.
    if (!skin || skin->BoundingBoxes().empty()) {
        Log::Fault("{} cannot become a ragdoll: its skin has no bounding boxes", sceneObject->Path());
        return;
    }

    // A parent comes before its children, so `BodyAbove` finds the bodies further up already made.
    for (Bone& bone : skeleton->Bones()) {
        const auto isOfBone = [&](const BoundingBox& box) { return &skeleton->Bones()[box.bone] == &bone; };
        if (std::ranges::none_of(skin->BoundingBoxes(), isOfBone)) continue;
        AddBody(bone);
        for (const BoundingBox& box : skin->BoundingBoxes()) {
            if (!isOfBone(box)) continue;
            std::vector<Vector2> points = box.points;
            // The offset takes points from the bone's space to the body's, so the collider fits a
            // mirrored or scaled bone too.
            for (Vector2& point : points) point = links.back().offset.Point(point);
            bodies.back()->sceneObject->AddComponent<PolygonCollider2D>()->SetPoints(std::move(points));
        }
    }
    // Has to wait until every body has its colliders.
    IgnoreOwnCollisions();
    // With the object at (3, 0) and the root body at (3, 2) this is (0, -2). Once the body has
    // moved to (7, 1), `EstimatedSkeletonPosition` gives (7, -1).
    rootOffset = Vector2(transform->Position()) - bodies.front()->Position();

    toppleTimeLeft = ToppleSeconds;
    FrameLoop::On(FramePhase::StepCallbacks).Add(this, &SkeletonRagdoll2D::Topple);
    animation->OnRebuild.Add(this, &SkeletonRagdoll2D::SkeletonAnimation_OnRebuild);
    Physics2D::OnBodiesMoved().Add(this, &SkeletonRagdoll2D::DriveBones);
    Physics2D::OnDrawPosesChanged().Add(this, &SkeletonRagdoll2D::DriveBones);
    // Pins the bones at once, without waiting for the first notice from physics.
    DriveBones();
}

void SkeletonRagdoll2D::Remove() {
    if (!IsActive()) return;
    FrameLoop::On(FramePhase::StepCallbacks).RemoveAll(this);
    Physics2D::OnBodiesMoved().RemoveAll(this);
    Physics2D::OnDrawPosesChanged().RemoveAll(this);
    if (animation) animation->OnRebuild.RemoveAll(this);
    if (skeleton) {
        // A bone left pinned would stay in its last physics pose.
        for (const Link& link : links) link.bone->pinnedWorld.reset();
        skeleton->UpdateWorldTransform();
    }
    links.clear();
    // `bodies` is emptied before the first object is destroyed, so code that runs during `Destroy`
    // already finds the ragdoll inactive.
    for (const Ref<Rigidbody2D>& body : std::exchange(bodies, {})) {
        if (body) Destroy(body->sceneObject);
    }
}

Ref<Rigidbody2D> SkeletonRagdoll2D::GetRigidbody(std::string_view boneName) const {
    // A body may be destroyed by others while the ragdoll is active. Its entry then reads as null
    // and is passed over.
    const auto found = std::ranges::find_if(bodies, [&](const auto& body) { return body && body->Name() == boneName; });
    return found != bodies.end() ? *found : nullptr;
}

Vector3 SkeletonRagdoll2D::EstimatedSkeletonPosition() const {
    const Vector3 position = transform->Position();
    const Ref<Rigidbody2D> root = RootRigidbody();
    return root ? Vector3(root->Position() + rootOffset, position.z) : position;
}

void SkeletonRagdoll2D::SetSkeletonPosition(Vector3 position) {
    transform->SetPosition(position);
    DriveBones();
}

void SkeletonRagdoll2D::AddBody(Bone& bone) {
    // The object is never mirrored itself; a mirrored figure's handedness goes into the link's offset.
    const Affine2 boneInWorld = WorldOf(*transform) * bone.World();
    const Ref<SceneObject> object = SceneObject::Create(bone.Name(), transform);
    object->SetLayer(Layer::Named(colliderLayer));
    object->transform->SetLocalPosition(bone.WorldPosition());
    object->transform->SetRotation(RotationAboutZ(SignedAngle({0, 1}, boneInWorld.yAxis)));

    const Ref<Rigidbody2D> body = object->AddComponent<Rigidbody2D>();
    body->SetMass(bodies.empty() ? rootMass : limbMass);
    body->SetGravityScale(gravityScale);
    body->SetAngularDrag(angularDrag);
    // This has to come before the `push_back` below. For the first bone there is no root body yet,
    // so it gets no joint; later it would find itself as the root.
    if (Rigidbody2D* above = BodyAbove(bone)) {
        const Ref<HingeJoint2D> joint = object->AddComponent<HingeJoint2D>();
        joint->SetConnectedBody(above);
        joint->SetLimits(-rotationLimit, rotationLimit);
        joint->SetFriction(jointFriction);
    }
    bodies.push_back(body);
    // At this moment, body pose times offset gives back exactly the bone's pose, so nothing jumps
    // when `DriveBones` takes over.
    links.push_back({&bone, WorldOf(*object->transform).Inverse() * boneInWorld});
}

// Climbs past bones without a body: a hand hangs on the upper arm if the forearm has none. When no
// ancestor has a body, the root body serves.
Rigidbody2D* SkeletonRagdoll2D::BodyAbove(const Bone& bone) const {
    for (const Bone* above = bone.Parent(); above != nullptr; above = above->Parent()) {
        if (Rigidbody2D* body = GetRigidbody(above->Name())) return body;
    }
    return RootRigidbody();
}

void SkeletonRagdoll2D::IgnoreOwnCollisions() const {
    std::vector<Ref<Collider2D>> earlier;
    for (const Ref<Rigidbody2D>& body : bodies) {
        for (const Ref<Collider2D>& collider : body->GetComponents<Collider2D>()) {
            // Each collider is paired with those before it, so every pair is met once: three
            // colliders take 0 + 1 + 2 calls.
            for (const Ref<Collider2D>& other : earlier) Physics2D::IgnoreCollision(collider, other);
            earlier.push_back(collider);
        }
    }
}

void SkeletonRagdoll2D::Topple() {
    const Ref<Rigidbody2D> root = RootRigidbody();
    if (!root || toppleTimeLeft <= 0) return;
    toppleTimeLeft -= Time::FixedDeltaTime();
    // A figure at 10 degrees that a blow turns at -100 degrees a second is judged at 10 - 20 =
    // -10, and so is pushed the way the blow sends it.
    const float lean = root->Rotation() + root->AngularVelocity() * LeanForesight;
    if (std::abs(lean) < ToppledLean) root->AddTorque(toppleTorque * Sign(lean));
}

void SkeletonRagdoll2D::DriveBones() {
    if (!IsActive() || !skeleton || !animation) return;
    // Taken afresh on each call, because the skeleton's object can move while the ragdoll is
    // active.
    const Affine2 worldToSkeleton = WorldOf(*transform).Inverse();
    for (std::size_t i = 0; i < links.size(); ++i) {
        Bone& bone = *links[i].bone;
        const Rigidbody2D* body = bodies[i];
        if (body && body->sceneObject->IsActiveSelf()) {
            bone.pinnedWorld = worldToSkeleton * WorldOf(*body->transform) * links[i].offset;
        } else {
            // Scale zero shrinks the bone to a point where it last was. Bones further down that
            // have a body keep a pin of their own.
            bone.pinnedWorld = Affine2::FromPose(bone.WorldPosition(), 0, {0, 0});
        }
    }
    // All pins are set before the world transforms are worked out, and listeners are told last, so
    // that they see the finished pose.
    skeleton->UpdateWorldTransform();
    animation->OnBonesMoved.Raise();
}

void SkeletonRagdoll2D::SkeletonAnimation_OnRebuild() {
    // The links point at bones of the skeleton held here, so they are of no use for a new one. A
    // rebuild that keeps the skeleton leaves the ragdoll running.
    if (animation->GetSkeleton() != skeleton) Remove();
}

}  // namespace Inkvale
