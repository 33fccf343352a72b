/*
 * Keeps the state of a hittable figure through its life: standing, ragdoll, hit, and back to the
 * start. Components are built once and initialised again on each `InitializeComponents`; they
 * learn of changes through the events raised here. Two samplers, one for the standing body and one
 * for the ragdoll's bodies, supply the velocities that `TryTeleport` needs.
 * `FinishReturnToInitialState` makes both anew and clears the hit flag, the limb lists and the
 * entered spikes.
 */
#include "targets/LevelTarget.h"

#include <algorithm>

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/Slot.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/data/LevelObjectData.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/portals/PortalObject.h"
#include "objects/portals/PortalsSettings.h"
#include "objects/spikes/Spikes.h"
#include "targets/LevelTargetComponent.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/ragdoll/RagdollPreviousFrameBodies.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {

namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Moves one body to the exit portal and tells whether it did. A body without a sampler stays where
// it is, since its direction and speed are read from the sampler and not from the body.
bool TeleportBody(Rigidbody2D* body, const PreviousFrameRigidbody2D* sampler, const PortalObject* enteredPortal,
                  const PortalObject* exitPortal) {
    if (body == nullptr || sampler == nullptr) return false;

    // A body already moving out along the entered portal's up axis must not be sent through again.
    // With up (0, 1), a velocity of (0, 5) gives 5 and the body stays; (0, -5) gives -5 and it
    // passes.
    const bool isLeaving = glm::dot(sampler->Velocity(), Vector2(enteredPortal->transform->Up())) > 1;
    if (isLeaving) return false;

    const PortalsSettings& settings = *IngameData::Settings().portalsSettings;
    const Vector2 up = exitPortal->transform->Up();
    // Only the amount of speed is carried over, held between the two settings; the direction
    // becomes that of the exit. With limits of 4 and 10, a speed of 2 leaves as 4 and one of 25 as
    // 10. The minimum must not exceed the maximum, or `std::clamp` is undefined.
    const float speed = std::clamp(glm::length(sampler->Velocity()), settings.minLevelTargetVelocityMagnitude,
                                   settings.maxLevelTargetVelocityMagnitude);
    body->SetVelocity(Normalized(up) * speed);
    body->SetPosition(Vector2(exitPortal->transform->Position()) + up * settings.levelTargetExitOffset);
    return true;
}

}  // namespace

// The chopped-off and exploded limbs, the samplers and the hit flag are not visited; they are
// built up at run time.
void LevelTarget::Fields(FieldVisitor& visit) {
    ComponentLevelObjectColors::Fields(visit);
    visit("standRigidbody", standRigidbody);
    visit("standColliders", standColliders);
    visit("limbsParts", limbsParts);
    visit("limbs", limbs);
}

void LevelTarget::SetData(const LevelObjectData& data) {
    // The pose is reset before the base takes the new data, so nothing of the last pose is left
    // when it does. Advancing by zero applies the animation without moving its time on.
    if (SkeletonAnimation* animation = GetSkeletonAnimation(); animation != nullptr && animation->IsValid()) {
        animation->transform->SetLocalPosition(Vector3(0));
        animation->GetSkeleton()->SetToSetupPose();
        animation->Advance(0);
    }
    ComponentLevelObjectColors::SetData(data);
}

void LevelTarget::MarkHitted() {
    // The flag is set before the events are raised, so a listener that calls this again returns
    // here and neither event is raised twice.
    if (isHitted) return;
    isHitted = true;
    InvokeHittedEvent();
    InvokeDefeatEvent();
}

void LevelTarget::ApplyRagdoll() {
    // The standing body's sampler stops before the listeners hear of the ragdoll. The sampler
    // object is kept, though, so the getter does not become null here.
    if (standPreviousFrameRigidbody2D) standPreviousFrameRigidbody2D->Deinitialize();
    OnShouldApplyRagdoll.Raise(this);
}

void LevelTarget::SetImmortal(bool shouldSetImmortal) {
    // Listeners run before the field changes: during the event `IsImmortal` still gives the old
    // value, and they must use the argument. The event is raised even if the value stays the same.
    OnShouldSetImmortal.Raise(shouldSetImmortal);
    isImmortal = shouldSetImmortal;
}

bool LevelTarget::TryTeleport(PortalObject* enteredPortal, PortalObject* exitPortal) {
    if (!AllowToTeleport()) return false;

    // The standing body and the ragdoll's bodies are each tried on their own, so some may pass
    // while others stay. One moved body is enough for a true result.
    bool wasMoved = TeleportBody(standRigidbody, StandPreviousFrameRigidbody2D(), enteredPortal, exitPortal);
    for (Rigidbody2D* body : Ragdoll2D()->Rigidbodies()) {
        if (body == nullptr || !rigidbodyPairs) continue;
        const LevelTargetLimb* limb = FindLimbOfPart(body->Name());
        // A body that belongs to no known limb is still moved; only those of chopped-off limbs are
        // left out.
        if (limb != nullptr && IsChoppedOffLimb(limb->RootBoneName())) continue;
        // `|=` does not short-circuit, so every remaining body is tried even after one has moved.
        // `||` in its place would stop at the first.
        wasMoved |= TeleportBody(body, rigidbodyPairs->GetPreviousRigidbody(body), enteredPortal, exitPortal);
    }
    MarkTeleported();
    return wasMoved;
}

const LevelTargetSettings* LevelTarget::Settings() const {
    return IngameData::Settings().levelTargetSettings;
}

void LevelTarget::SetStandRigidbody(Rigidbody2D* value) {
    standRigidbody = value;
    // Both fields must name the same body, so change the standing body through this setter only.
    rigidbody2D = value;
}

LevelTargetLimb* LevelTarget::FindLimb(std::string_view rootBoneName) const {
    for (LevelTargetLimb* limb : limbs) {
        if (limb->RootBoneName() == rootBoneName) return limb;
    }
    return nullptr;
}

LevelTargetLimb* LevelTarget::FindLimbOfPart(std::string_view partBoneName) const {
    for (LevelTargetLimb* limb : limbs) {
        if (limb->ContainLimbPart(partBoneName)) return limb;
    }
    return nullptr;
}

LevelTargetLimb* LevelTarget::GetLimb(const Rigidbody2D* rootBody) const {
    // A limb is found by its root body's name, which must therefore equal the limb's root bone
    // name.
    return rootBody != nullptr ? FindLimb(rootBody->Name()) : nullptr;
}

Slot* LevelTarget::GetEnabledSlot(std::string_view boneName) const {
    for (Slot& slot : GetSkeletonAnimation()->GetSkeleton()->Slots()) {
        if (slot.color.a > 0 && slot.GetBone().Name() == boneName) return &slot;
    }
    return nullptr;
}

bool LevelTarget::IsChoppedOffLimb(std::string_view rootBoneName) const {
    return Contains(choppedOffLimbs, rootBoneName);
}

bool LevelTarget::IsExplodedLimb(std::string_view boneName) const {
    return Contains(explodedLimbs, boneName);
}

Vector3 LevelTarget::FocusPostion() const {
    // While standing, the body's position is used, or the transform's if there is no body.
    if (!Ragdoll2D()->IsActive())
        return standRigidbody ? Vector3(standRigidbody->Position(), 0) : transform->Position();

    // The order of `limbs` decides which one is followed: if the first is chopped off, the second
    // takes over. The result is the zero vector when all are gone or when the chosen limb has no
    // body; later limbs are not tried in that last case.
    for (const LevelTargetLimb* limb : limbs) {
        if (IsChoppedOffLimb(limb->RootBoneName())) continue;
        const Ref<Rigidbody2D> body = Ragdoll2D()->GetRigidbody(limb->RootBoneName());
        return body ? Vector3(body->Position(), 0) : Vector3(0);
    }
    return Vector3(0);
}

Vector3 LevelTarget::CenterPosition() const {
    const LevelTargetLimb* head = FindLimb("head");
    return head != nullptr ? head->transform->Position() : transform->Position();
}

void LevelTarget::InitializeComponents() {
    // A list that exists is reused, so a subclass that needs other components must call
    // `DropComponents` first.
    if (components.empty()) components = CreateComponents();
    // Limbs come before components, so a component's `Initialize` finds them already tied to this
    // figure.
    for (LevelTargetLimb* limb : limbs) limb->Initialize(this);
    for (const auto& component : components) component->Initialize(this);
}

void LevelTarget::EnableComponents() {
    EnableAll(components);
}

void LevelTarget::DisableComponents() {
    DisableAll(components);
}

void LevelTarget::StartReturnToInitialState() {
    // Sampling ends before the ragdoll is removed, so no sampler is left running on its bodies.
    StopSampling();
    if (SkeletonRagdoll2D* ragdoll = Ragdoll2D(); ragdoll != nullptr && ragdoll->IsActive()) {
        ragdoll->SetSkeletonPosition(RagdollPositionFinishGame);
        ragdoll->Remove();
    }
    ComponentLevelObjectColors::StartReturnToInitialState();
}

void LevelTarget::FinishReturnToInitialState() {
    // The old samplers are stopped before their pointers are replaced. `Deinitialize` may have run
    // on them already, in `ApplyRagdoll` or at the start of the return, so it has to bear repeated
    // calls.
    StopSampling();
    standPreviousFrameRigidbody2D = Make<PreviousFrameRigidbody2D>(standRigidbody);
    standPreviousFrameRigidbody2D->Initialize();

    ComponentLevelObjectColors::FinishReturnToInitialState();

    // This sampler is made after the base has finished its return, while the standing body's is
    // made before it.
    rigidbodyPairs = Make<RagdollPreviousFrameBodies>(this);
    rigidbodyPairs->Initialize();

    choppedOffLimbs.clear();
    explodedLimbs.clear();
    currentEnteredSpikes.clear();
    isHitted = false;
    // This raises the event even for a figure that was mortal, so listeners are reset as well.
    SetImmortal(false);
}

// Changes no colour: it only reports calls that come when there is no colour to show.
void LevelTarget::RefreshVisualColor() {
    if (!ShouldLoadColorData()) {
        CustomDebug::Log("Attempt to RefreshVisualColor when color data should be not loaded");
    } else if (!IsColorsDataLoaded()) {
        CustomDebug::Log("Attempt to refresh colors visual before data loaded");
    }
}

void LevelTarget::StopSampling() {
    if (standPreviousFrameRigidbody2D) standPreviousFrameRigidbody2D->Deinitialize();
    if (rigidbodyPairs) rigidbodyPairs->Deinitialize();
}

}  // namespace Inkvale
