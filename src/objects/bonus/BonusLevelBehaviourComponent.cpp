/*
 * Moves a crate through the stages of a bonus level by setting its velocity itself instead of
 * leaving it to gravity. Initialize prepares the data and Enable parks the crate, inactive, at the
 * spawn height. The controller's events then carry it from Thrown through Deceleration and Stopped
 * to Unstopped, where normal physics takes over. The fixed update reads that state to choose the
 * acceleration. Outside a bonus level the component stays switched off.
 */
#include "objects/bonus/BonusLevelBehaviourComponent.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/data/LevelObjectData.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/physical/PhysicsCalculation.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"

namespace Inkvale {

// Both conditions must hold, and the level context is asked only for objects of type Bonus.
bool BonusLevelBehaviourComponent::IsBonusCrate(const PhysicalLevelObject& object) {
    return object.PhysicalData().type == PhysicalLevelObjectType::Bonus &&
           GameServices::Instance()->LevelEnvironment()->Context()->isBonusLevel;
}

void BonusLevelBehaviourComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                              PhysicalLevelObject* sourceObject) {
    // The base goes first, as the code below works with its members sourceLevelObject and
    // rigidbody2D.
    PhysicalLevelObjectComponent::Initialize(notifier, rigidbody, sourceObject);
    SetState(BonusLevelObjectState::None);
    isComponentEnabled = GameServices::Instance()->LevelEnvironment()->Context()->isBonusLevel;
    // Leaving here keeps the state at None and the controller and data unset, which is why Enable
    // and Disable test the same flag.
    if (!isComponentEnabled) return;

    const BonusLevelSettings& settings = *IngameData::Settings().bonusLevelSettings;
    bonusLevelController = GameServices::Instance()->LevelControllerService()->BonusLevelController();
    bonusLevelData = &sourceLevelObject->CurrentData()->bonusData;
    // The upward speed reached when braking begins. With a velocity of 10, an acceleration of -4
    // and a delay of 1.5, it is 10 - 6 = 4, and the deceleration is worked out to bring that to 0.
    const float speedAtSlowDown =
        bonusLevelData->linearVelocity.y + bonusLevelData->acceleration * settings.decelerationDelay;
    deceleration = PhysicsCalculation::CalculateAcceleration(speedAtSlowDown, 0, settings.decelerationDuration);

    // Taken from the shared settings and not from the body, whose own scale is set to 0 next.
    initialGravityScale = IngameData::Settings().physicalObject->gravityScale;
    rigidbody2D->SetGravityScale(0);
    rigidbody2D->SetBodyType(RigidbodyType2D::Kinematic);
    SetState(BonusLevelObjectState::Inactive);
}

void BonusLevelBehaviourComponent::Enable() {
    if (!isComponentEnabled) return;

    ChangePosition();
    SceneObject& crate = *sourceLevelObject->sceneObject;
    crate.SetActive(false);
    // Remembered before the layer changes, so that Disable can put it back.
    defaultLayer = crate.GetLayer();
    crate.SetLayer(Layer::Named("BonusLevel"));
    sourceLevelObject->MainCollider2D()->SetEnabled(true);

    BehaviourLifecycle::OnFixedUpdate.Add(this, &BonusLevelBehaviourComponent::BehaviourLifecycle_OnFixedUpdate);
    bonusLevelController->OnStageBegun.Add(this, &BonusLevelBehaviourComponent::ThrowObject);
    bonusLevelController->OnDecelerationBegin.Add(this, &BonusLevelBehaviourComponent::DecelerateObject);
    bonusLevelController->OnStopObjects.Add(this, &BonusLevelBehaviourComponent::StopObject);
    bonusLevelController->OnUnstopObjects.Add(this, &BonusLevelBehaviourComponent::UnstopObject);
}

void BonusLevelBehaviourComponent::Disable() {
    if (!isComponentEnabled) return;

    // Mirrors the subscriptions in Enable. An event added there needs its removal here, or it
    // would still call this component after it is disabled.
    BehaviourLifecycle::OnFixedUpdate.RemoveAll(this);
    bonusLevelController->OnStageBegun.RemoveAll(this);
    bonusLevelController->OnDecelerationBegin.RemoveAll(this);
    bonusLevelController->OnStopObjects.RemoveAll(this);
    bonusLevelController->OnUnstopObjects.RemoveAll(this);

    rigidbody2D->SetGravityScale(initialGravityScale);
    sourceLevelObject->sceneObject->SetLayer(defaultLayer);
    sourceLevelObject->MainCollider2D()->SetEnabled(true);
}

void BonusLevelBehaviourComponent::SetState(BonusLevelObjectState state) {
    // Stored before the event is raised, so objectState is already current while listeners run.
    objectState = state;
    OnStateChanged.Raise(sourceLevelObject, state);
}

bool BonusLevelBehaviourComponent::IsMatchObject(int stageIndex) const {
    // The controller's events reach the crates of all stages, and this test lets each crate react
    // only to its own.
    return stageIndex == bonusLevelData->stageIndex;
}

void BonusLevelBehaviourComponent::ChangePosition() {
    // Only the height changes; x stays where the level placed the crate.
    rigidbody2D->SetPosition({rigidbody2D->Position().x, IngameData::Settings().bonusLevelSettings->spawnYPosition});
    rigidbody2D->SetBodyType(RigidbodyType2D::Kinematic);
}

void BonusLevelBehaviourComponent::ThrowObject(int stageIndex) {
    if (!IsMatchObject(stageIndex)) return;

    sourceLevelObject->sceneObject->SetActive(true);
    customVelocity = bonusLevelData->linearVelocity;
    customAngularVelocity = bonusLevelData->angularVelocity;
    rigidbody2D->SetGravityScale(0);
    sourceLevelObject->MainCollider2D()->SetEnabled(true);
    SetState(BonusLevelObjectState::Thrown);
}

void BonusLevelBehaviourComponent::DecelerateObject(int stageIndex) {
    // The velocity carries over, and only the acceleration used by the fixed update changes.
    if (IsMatchObject(stageIndex)) SetState(BonusLevelObjectState::Deceleration);
}

void BonusLevelBehaviourComponent::StopObject(int stageIndex) {
    if (!IsMatchObject(stageIndex)) return;
    // Only the linear part is cleared. The angular velocity stays, so a stopped crate goes on
    // turning.
    customVelocity = Vector2();
    SetState(BonusLevelObjectState::Stopped);
}

void BonusLevelBehaviourComponent::UnstopObject(int stageIndex) {
    if (!IsMatchObject(stageIndex)) return;

    // From here gravity moves the crate, as the fixed update no longer writes velocities in the
    // Unstopped state.
    rigidbody2D->SetBodyType(RigidbodyType2D::Dynamic);
    rigidbody2D->SetGravityScale(initialGravityScale);
    sourceLevelObject->MainCollider2D()->SetEnabled(false);
    // Last, since a listener may destroy the crate.
    SetState(BonusLevelObjectState::Unstopped);
}

void BonusLevelBehaviourComponent::BehaviourLifecycle_OnFixedUpdate(float deltaTime) {
    const float timeScale = bonusLevelController->CustomTimeScale();
    if (objectState == BonusLevelObjectState::Thrown) {
        // The time scale enters twice, here and in the final velocity, while customVelocity itself
        // stays unscaled. At scale 0.5, with acceleration -4 and a step of 0.02, a speed of 10
        // becomes 9.96 and the body gets 4.98.
        customVelocity.y += bonusLevelData->acceleration * deltaTime * timeScale;
    } else if (objectState == BonusLevelObjectState::Deceleration) {
        customVelocity.y += deceleration * deltaTime * timeScale;
    } else if (objectState != BonusLevelObjectState::Stopped) {
        // In None, Inactive and Unstopped the body's velocity is left alone. Stopped goes on, so
        // that its zero velocity is written at each step.
        return;
    }
    rigidbody2D->SetVelocity(customVelocity * timeScale);
    rigidbody2D->SetAngularVelocity(customAngularVelocity * timeScale);
}

}  // namespace Inkvale
