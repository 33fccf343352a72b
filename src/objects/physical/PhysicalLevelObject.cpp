/*
 * Carries a prop through loading, boss stages, teleporting, destruction and reuse. SetData takes
 * in the level's record, and FinishReturnToInitialState starts the body sampler and joints and
 * makes the prop breakable again. DestroyObject only raises events; StartReturnToInitialState
 * stops the sampler, the joints and pending tasks. Most behaviour sits in components, which get
 * the collision notifier, the body and the prop itself in InitializeComponents and talk back
 * through the prop's events. The body is optional in most of these steps, and without one no
 * joints handler is made.
 */
#include "objects/physical/PhysicalLevelObject.h"

#include <algorithm>
#include <utility>

#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/scheduling/SchedulerTask.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/data/LevelObjectData.h"
#include "levels/data/StageLevelObjectData.h"
#include "levels/joints/JointsHandler.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/bonus/BonusLevelAnimationComponent.h"
#include "objects/bonus/BonusLevelBehaviourComponent.h"
#include "objects/bonus/PhysicalObjectBonusLevelHighlightComponent.h"
#include "objects/bonus/PhysicalObjectBonusLevelShineComponent.h"
#include "objects/physical/BossLevelEndEffectComponent.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/LaserDestroyComponent.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"
#include "objects/physical/PhysicalLevelObjectComponentsFabric.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/portals/PhysicalObjectTeleportComponent.h"
#include "objects/portals/PortalObject.h"
#include "objects/portals/PortalsSettings.h"
#include "targets/boss/BossLevelSettings.h"

namespace Inkvale {

namespace {

/// Faster than this out of a portal's face, a prop is leaving it rather than entering.
constexpr float MaxOutwardSpeedToTeleport = 1.0f;

}  // namespace

void PhysicalLevelObject::SerializableData::Fields(FieldVisitor& visit) {
    visit("spriteIndex", spriteIndex);
    visit("width", width);
}

void PhysicalLevelObject::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    visit("mainCollider2D", mainCollider2D);
    visit("spriteRenderer", spriteRenderer);
    visit("collisionNotifier", collisionNotifier);
    visit("physicalData", physicalData);
    visit("components", components);
}

void PhysicalLevelObject::CheckContent() {
    if (!mainCollider2D || !spriteRenderer || !collisionNotifier || !physicalData) {
        throw ContentError("a prop needs mainCollider2D, spriteRenderer, collisionNotifier and physicalData");
    }
    // Runs after the null check because it reads physicalData. Strength is the impulse at which
    // the prop breaks, so zero or less would be reached by the lightest contact.
    if (IngameData::Settings().physicalObject->CalculateStrength(*physicalData) <= 0) {
        throw ContentError("its kind has no strength in the props' settings, so it would break at the first touch");
    }
}

void PhysicalLevelObject::CheckData(const LevelObjectData& data) const {
    const int spriteIndex = data.CheckInfo<SerializableData>().spriteIndex;
    const auto* sprites = IngameData::Settings().physicalObject->GetSprites(*physicalData);
    // A kind without a sprite list accepts whatever index the record holds, since ShowSprite then
    // leaves the template's sprite alone.
    if (sprites && !CommonUtility::IsIndexCorrect(*sprites, spriteIndex)) {
        throw ContentError(Format("spriteIndex must be below {0}", sprites->size()));
    }
}

void PhysicalLevelObject::SetData(const LevelObjectData& data) {
    ComponentLevelObject::SetData(data);
    isLinkedObjectsPart = data.isLinkedObjectsPart;
    // Made anew for each record, and only after the base call, which is why components cannot read
    // it while they initialize.
    previousFrameRigidbody2D = Make<PreviousFrameRigidbody2D>(rigidbody2D);
    loadedData = data.ReadInfo<SerializableData>();
    ShowSprite(loadedData->spriteIndex);

    // The handler is created once and kept when the prop is reused; the next line gives it the new
    // record's points.
    if (!jointsHandler && rigidbody2D) jointsHandler = Make<JointsHandler>(data.jointsPoints, rigidbody2D);
    if (jointsHandler) jointsHandler->SetupJointPoints(data.jointsPoints);
    // Also undoes the layer that OnFreeFall may have set in an earlier use.
    SetSortingLayer("LevelObject");
}

void PhysicalLevelObject::ShowSprite(int spriteIndex) {
    const auto* sprites = IngameData::Settings().physicalObject->GetSprites(*physicalData);
    if (!sprites) return;

    if (CommonUtility::IsIndexCorrect(*sprites, spriteIndex)) {
        spriteRenderer->sprite = (*sprites)[spriteIndex];
    } else {
        // A wrong index is only logged here, and the prop keeps the sprite it had.
        CustomDebug::LogFormat("No sprite with index {0} for object with type {1} and size type {2}", spriteIndex,
                               physicalData->type, physicalData->sizeType);
    }
}

// The joints keep their old points until the free-fall delay has passed. The task is stored so
// that FinishStageChange can tell whether the refresh is still due.
void PhysicalLevelObject::StartStageChange(const StageLevelObjectData& data, int stage) {
    ComponentLevelObject::StartStageChange(data, stage);
    refreshJointsTask =
        Scheduler::Instance()->CallMethodWithDelay(this, &PhysicalLevelObject::RunPendingJointsRefresh,
                                                   IngameData::Settings().bossLevelSettings->objectFreeFallDelay);
}

void PhysicalLevelObject::FinishStageChange(int stage) {
    // If the stage change ends before the delay does, the refresh is done now, so the joints match
    // the new stage before the base class finishes.
    if (refreshJointsTask) RunPendingJointsRefresh();
    ComponentLevelObject::FinishStageChange(stage);
}

void PhysicalLevelObject::RunPendingJointsRefresh() {
    // Reached both from the timer and from FinishStageChange. Clearing the handle and cancelling
    // the task keep the refresh from running a second time.
    Scheduler::Instance()->UnscheduleTask(std::exchange(refreshJointsTask, nullptr));
    RefreshJoints();
}

void PhysicalLevelObject::ReturnToStage(const StageLevelObjectData& data, int stage) {
    ComponentLevelObject::ReturnToStage(data, stage);
    RefreshJoints();
}

bool PhysicalLevelObject::AllowToTeleport() const {
    return ComponentLevelObject::AllowToTeleport() &&
           IngameData::Settings().portalsSettings->AllowTeleport(*physicalData);
}

bool PhysicalLevelObject::TryTeleport(PortalObject* enteredPortal, PortalObject* exitPortal) {
    // The portal's up vector is its outward direction. With up (0, 1), a velocity of (3, -5) gives
    // -5 and may enter, while (0, 2) gives 2, above the limit of 1, and is refused. This keeps a
    // prop that has just come out from going straight back in.
    const float outwardSpeed = glm::dot(previousFrameRigidbody2D->Velocity(), Vector2(enteredPortal->transform->Up()));
    if (outwardSpeed > MaxOutwardSpeedToTeleport || !AllowToTeleport()) return false;

    OnShouldTeleport.Raise(enteredPortal, exitPortal);
    MarkTeleported();
    return true;
}

void PhysicalLevelObject::DestroyObject() {
    // The flag is set before the events are raised, so a listener that calls DestroyObject again
    // returns at once. RefreshData clears it.
    if (std::exchange(isDestructionBegun, true)) return;

    // Listeners that need the prop in place, such as the laser's closing effects, use this event;
    // the next one may pool the prop before it returns.
    OnPreDestroy.Raise(this);
    OnDestroy.Raise(this);
}

void PhysicalLevelObject::AddImpuls(Vector3 pos, Vector2 impuls) {
    // An impulse applied away from the centre of mass also makes the body spin. The prop must have
    // a body.
    rigidbody2D->AddForceAtPosition(impuls, pos, ForceMode2D::Impulse);
}

void PhysicalLevelObject::RefreshData() {
    // Without a record or a body, mass and strength stay as they are, but the prop can still be
    // destroyed again. Otherwise a value given through SetStrength is overwritten.
    if (loadedData && rigidbody2D) {
        const CommonPhysicalObjectsSettings& settings = *IngameData::Settings().physicalObject;
        rigidbody2D->SetMass(settings.CalculateMass(*physicalData));
        rigidbody2D->SetGravityScale(settings.gravityScale);
        strength = settings.CalculateStrength(*physicalData);
    }
    isDestructionBegun = false;
}

void PhysicalLevelObject::RefreshJoints() {
    // Without data for a present stage, the points given by SetData remain in force.
    if (!jointsHandler || !currentStageData) return;

    // The old joints are taken down before the points change, and the new ones are built only
    // afterwards.
    jointsHandler->Deinitialize();
    jointsHandler->SetupJointPoints(currentStageData->isFreeFall ? std::vector<Vector3>()
                                                                 : currentStageData->jointsPoints);
    jointsHandler->Initialize();
}

void PhysicalLevelObject::SetSortingLayer(std::string_view layerName) {
    const SortingLayer layer = SortingLayer::Named(layerName);
    for (Renderer* renderer : Renderers()) {
        if (renderer) renderer->sortingLayer = layer;
    }
}

void PhysicalLevelObject::OnFreeFall() {
    ComponentLevelObject::OnFreeFall();
    SetSortingLayer("LevelObjectBossFall");
}

void PhysicalLevelObject::StartReturnToInitialState() {
    if (rigidbody2D) previousFrameRigidbody2D->Deinitialize();
    if (jointsHandler) jointsHandler->Deinitialize();
    // Cancels what was scheduled with the prop as target; components that schedule under their own
    // address cancel that themselves.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // The task is already cancelled, and a handle left behind would make a later FinishStageChange
    // refresh the joints for it.
    refreshJointsTask = nullptr;
    ComponentLevelObject::StartReturnToInitialState();
}

void PhysicalLevelObject::FinishReturnToInitialState() {
    ComponentLevelObject::FinishReturnToInitialState();
    if (rigidbody2D) previousFrameRigidbody2D->Initialize();
    if (jointsHandler) jointsHandler->Initialize();
    // Lets DestroyObject work again after reuse, besides restoring mass and strength.
    RefreshData();
    isOutOfZone = false;
}

void PhysicalLevelObject::InitializeComponents() {
    // The list outlives a single use of the prop, so the shared components are added only the
    // first time, while initialization runs for the whole list on each call.
    if (!std::exchange(hasCommonComponents, true)) AddCommonComponents();
    for (const auto& component : components) component->Initialize(collisionNotifier, rigidbody2D, this);
}

// The authored components stay first: a reward must hear the arrow before the arrow breaks its crate.
void PhysicalLevelObject::AddCommonComponents() {
    // A prop with this animation component gets no LaserDestroyComponent, so a laser hit does not
    // start that burn on it.
    const bool holdsCreature = std::ranges::any_of(components, [](const auto& component) {
        return dynamic_cast<BonusLevelAnimationComponent*>(component.get()) != nullptr;
    });

    components.push_back(Make<BossLevelEndEffectComponent>());
    if (!holdsCreature) components.push_back(Make<LaserDestroyComponent>());
    components.push_back(Make<BonusLevelBehaviourComponent>());
    components.push_back(Make<PhysicalObjectTeleportComponent>());
    components.push_back(Make<PhysicalObjectBonusLevelHighlightComponent>());
    components.push_back(Make<PhysicalObjectBonusLevelShineComponent>());
    for (auto& component : PhysicalLevelObjectComponentsFabric::GetNecessaryComponents(*physicalData)) {
        components.push_back(std::move(component));
    }
}

void PhysicalLevelObject::EnableComponents() {
    EnableAll(components);
}

void PhysicalLevelObject::DisableComponents() {
    DisableAll(components);
}

}  // namespace Inkvale
