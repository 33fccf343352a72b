/*
 * Carries a placed object through its life in a level: placement from a record, travel along a
 * path, stage changes, falling out and resetting. A start and a reset both end in
 * FinishReturnToInitialState, while a finish and a reset both begin with
 * StartReturnToInitialState. Two flags steer the stages: a waiting object keeps its place and its
 * body stays off, and a falling one does not get its colliders back. Path tweens are targeted at
 * the rigidbody and stage tweens at the object, so either kind can be killed alone.
 */
#include "levels/model/LevelObject.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/camera/IngameCamera.h"
#include "levels/data/LevelObjectData.h"
#include "objects/portals/PortalsSettings.h"
#include "targets/boss/BossLevelSettings.h"

namespace Inkvale {
namespace {

const BossLevelSettings& BossSettings() {
    return *IngameData::Settings().bossLevelSettings;
}

}  // namespace

void LevelObject::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("index", index);
    visit("isStaticByDefault", isStaticByDefault);
}

void LevelObject::CheckData(const LevelObjectData& data) const {
    if (!data.additionalInfo.empty()) throw ContentError(fmt::format("unknown fields {}", data.additionalInfo));
}

void LevelObject::SetData(const LevelObjectData& data) {
    if (isPrepareForCome) return;
    transform->SetPosition(data.position);
    transform->SetEulerAngles(data.rotation);
    // Only the address is kept, and ReturnToInitialState reads through it later, so the record
    // must outlive the object's time in the level.
    currentData = &data;
    index = data.index;
    moveSettings = data.moveSettings;
}

void LevelObject::StartGame(GameMode mode, WeaponType weapon, Transform*) {
    if (isPrepareForCome) return;
    currentGameMode = mode;
    weaponType = weapon;
    FinishReturnToInitialState();
}

void LevelObject::FinishGame() {
    StartReturnToInitialState();
    OnGameFinished.Raise(this);
}

void LevelObject::ReturnToInitialState() {
    // Clears isPrepareForCome, without which SetData below would return early and leave the object
    // where it waits.
    StartReturnToInitialState();
    PreSetData();
    SetData(*currentData);
    OnShouldFinishReturnToInitialState();
    FinishReturnToInitialState();
}

void LevelObject::StartMoving() {
    if (!CanMove() || !rigidbody2D) return;
    StopMoving();
    std::vector<Vector3> stops = moveSettings.path;
    // A cycled path A, B, C becomes A, B, C, A and restarts; any other runs back the way it came.
    if (moveSettings.isCycled) stops.push_back(stops.front());
    rigidbody2D->SetPosition(stops.front());

    // A round that takes no time could never be got past.
    const float total = moveSettings.TotalPathDistance();
    if (total <= 0 || moveSettings.totalMoveDuration + moveSettings.delayBetweenPoints <= 0) return;

    const Sequence route = Tweens::NewSequence().SetTarget(rigidbody2D).SetEase(Ease::Linear);
    Vector2 from = stops.front();
    for (const Vector2 to : stops) {
        // Time is shared out by length: with a total of 10 and a duration of 5, a leg of 4 takes 2
        // seconds. The first stop is the starting point, so its leg takes no time and only its
        // delay counts.
        const float seconds = glm::distance(from, to) / total * moveSettings.totalMoveDuration;
        route.Append(Tweens::Move(rigidbody2D, to, seconds).SetEase(Ease::Linear));
        route.AppendInterval(moveSettings.delayBetweenPoints);
        from = to;
    }
    route.SetLoops(Sequence::endless, moveSettings.isCycled ? LoopType::Restart : LoopType::Yoyo);
}

void LevelObject::StopMoving() {
    Tweens::Kill(rigidbody2D);
}

void LevelObject::StartStageChange(const StageLevelObjectData& data, int stage) {
    if (stage == 0 && !isPrepareForCome) PlaceAt(data);
    currentStageData = &data;
}

void LevelObject::FinishStageChange(int stage) {
    SettleInStage();
    if (stage != currentData->createdStageIndex) return;
    // At stage 0 the path was already started by FinishReturnToInitialState. The qualified call
    // goes past any override of StartMoving.
    if (stage > 0) LevelObject::StartMoving();
    OnStageCame.Raise();
}

void LevelObject::ReturnToStage(const StageLevelObjectData& data, int stage) {
    currentStageData = &data;
    // An object created for stage 2 has joined at stages 2 and 3, but not at stage 1.
    const bool hasJoined = stage >= currentData->createdStageIndex;
    if (hasJoined && !isPrepareForCome) PlaceAt(data);
    SettleInStage();
    ResetRigidbodyMovement();
    if (hasJoined && !isPrepareForCome && !isFreeFalling) {
        LevelObject::StartMoving();
        SetRigidbodySimulated(false);
        // Registered on this object, so that PrepareForAppear and OnDisable cancel it.
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this] { SetRigidbodySimulated(true); }, 0);
    }
    if (stage == currentData->createdStageIndex) OnStageCame.Raise();
}

void LevelObject::PrepareForAppear(const StageLevelObjectData& data) {
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    Tweens::Kill(this);
    PlaceAt(data);
    StopMoving();
    // Has to come before the flag is set, since SetRigidbodySimulated does nothing for a waiting
    // object.
    SetRigidbodySimulated(false);
    SetupMaxGameZonePositionY();
    isPrepareForCome = true;
    OnPrepareForCome.Raise();
}

void LevelObject::FreeFallObject(bool isImmediately) {
    StopMoving();
    Scheduler::Instance()->CallMethodWithDelay(this, &LevelObject::StartFalling,
                                               isImmediately ? 0 : BossSettings().objectFreeFallDelay);
}

void LevelObject::ComeObject(const StageLevelObjectData& data, bool isImmediately) {
    transform->SetEulerAngles(data.rotation);
    PlayChangePositionStageAnimation(data.position, data.comeVelocity, isImmediately);
}

void LevelObject::PlayChangePositionStageAnimation(Vector3 targetPosition, float velocity, bool isImmediately) {
    // isImmediately takes away the travel time but not the delay. The id and target tie the tween
    // to this object for Complete and Kill, and its completion is what puts the object in play.
    Tweens::Move(transform, targetPosition, isImmediately ? 0 : ComeDuration(targetPosition, velocity))
        .SetEase(BossSettings().objectsComeCurve)
        .SetDelay(BossSettings().objectsComeDelay)
        .SetId(this)
        .SetTarget(this)
        .OnComplete({this, [this] { isPrepareForCome = false; }});
}

float LevelObject::ComeDuration(Vector3 targetPosition, float velocity) const {
    // A way of 12 units at a velocity of 4 takes 3 seconds; a velocity of 0 or less falls back to
    // the common one.
    return glm::distance(transform->Position(), targetPosition) /
           (velocity > 0 ? velocity : BossSettings().objectsComeVelocity);
}

void LevelObject::SetupMaxGameZonePositionY() {
    const Rect zone = CommonUtility::CalculateGameZoneRect(IngameCamera::Instance()->GetCamera(),
                                                           BossSettings().gameZoneMultiplierForObjectsPrepare);
    transform->SetPosition(Vector2(transform->Position().x, zone.YMax()));
}

void LevelObject::MarkTeleported() {
    allowToTeleport = false;
    // A second teleport starts the wait over; the first timer would otherwise lift the lock too
    // early.
    allowTeleportRoutine.Stop();
    allowTeleportRoutine = BehaviourLifecycle::PlayRoutine(AllowTeleportLater());
}

void LevelObject::SetRigidbodySimulated(bool value) {
    if (rigidbody2D && !isPrepareForCome) rigidbody2D->SetSimulated(value);
}

void LevelObject::SetCollidersEnabled(bool value) {
    for (Collider2D* collider : ObjectColliders()) {
        if (collider != nullptr) collider->SetEnabled(value);
    }
}

void LevelObject::ResetRigidbodyMovement() {
    if (!rigidbody2D || rigidbody2D->BodyType() == RigidbodyType2D::Static) return;
    rigidbody2D->SetVelocity({});
    rigidbody2D->SetAngularVelocity(0);
}

const std::vector<Ref<Renderer>>& LevelObject::Renderers() {
    // An empty result is not remembered, so an object without renderers searches again on each
    // call.
    if (renderers.empty()) renderers = GetComponentsInChildren<Renderer>();
    return renderers;
}

const std::vector<Ref<Collider2D>>& LevelObject::ObjectColliders() {
    if (objectColliders.empty()) objectColliders = GetComponentsInChildren<Collider2D>();
    return objectColliders;
}

void LevelObject::OnDisable() {
    StopMoving();
    ResetRigidbodyMovement();
    isPrepareForCome = false;
    isFreeFalling = false;
    Tweens::Kill(this);
    if (IScheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

void LevelObject::GetPhysicalBody() {
    rigidbody2D = GetComponent<Rigidbody2D>();
    // Taken before a path can make the body kinematic, so that FinishReturnToInitialState can
    // restore it.
    if (rigidbody2D) defaultType = rigidbody2D->BodyType();
}

void LevelObject::StartReturnToInitialState() {
    StopMoving();
    isPrepareForCome = false;
    isFreeFalling = false;
    if (rigidbody2D) {
        ResetRigidbodyMovement();
        rigidbody2D->SetSimulated(false);
        rigidbody2D->Sleep();
        if (gravityScaleBeforeFall) {
            rigidbody2D->SetGravityScale(*gravityScaleBeforeFall);
            gravityScaleBeforeFall.reset();
        }
    }
    // Stopping the timer can leave allowToTeleport false; FinishReturnToInitialState sets it back
    // to true.
    allowTeleportRoutine.Stop();
}

void LevelObject::FinishReturnToInitialState() {
    SetRigidbodySimulated(true);
    if (rigidbody2D) {
        // An object with a path is driven by its tween, so it is kinematic and forces do not push
        // it off course.
        rigidbody2D->SetBodyType(CanMove() ? RigidbodyType2D::Kinematic : defaultType);
        ResetRigidbodyMovement();
        rigidbody2D->Sleep();
    }
    SetCollidersEnabled(true);
    allowToTeleport = true;
    StartMoving();
}

void LevelObject::PlaceAt(const StageLevelObjectData& data) {
    transform->SetPosition(data.position);
    transform->SetEulerAngles(data.rotation);
    moveSettings = data.moveSettings;
}

void LevelObject::SettleInStage() {
    // Comes first because the end of a come animation clears isPrepareForCome, which the next line
    // reads.
    Tweens::Complete(this);
    if (isPrepareForCome || isFreeFalling) return;
    SetRigidbodySimulated(true);
    SetCollidersEnabled(true);
}

void LevelObject::StartFalling() {
    isPrepareForCome = false;
    isFreeFalling = true;
    if (rigidbody2D) {
        // Saved once until a reset: with a normal scale of 1 and a fall scale of 3, a second fall
        // would otherwise store 3 as the normal one.
        if (!gravityScaleBeforeFall) gravityScaleBeforeFall = rigidbody2D->GravityScale();
        rigidbody2D->SetSimulated(true);
        rigidbody2D->SetBodyType(RigidbodyType2D::Dynamic);
        rigidbody2D->SetGravityScale(BossSettings().objectFreeFallGravityScale);
        rigidbody2D->WakeUp();
    }
    // Without colliders it drops through whatever lies below.
    SetCollidersEnabled(false);
    OnFreeFall();
}

Routine LevelObject::AllowTeleportLater() {
    co_await Wait::FixedStep();
    co_await Wait::FixedStep();
    co_await Wait::Seconds(IngameData::Settings().portalsSettings->delayForNextTeleportation);
    allowToTeleport = true;
}

}  // namespace Inkvale
