/*
 * Flies a boss from stage to stage along the paths in its level data, and picks the shooter colour
 * that can hit it. A stage change is a chain of tweens: the boss leaves along the previous stage's
 * path flown backwards, then comes along the new stage's path, then is placed and raises
 * `OnAppeared`. The first stage has only the coming, and without a path to start on the boss
 * arrives at once. `movement` holds the latest flight, so a new change or the end of the game has
 * to deal with it first.
 */
#include "targets/boss/EnemyBoss.h"

#include <algorithm>

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/Format.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/data/LevelObjectData.h"
#include "levels/data/StageLevelObjectData.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelTarget.h"
#include "targets/animation/BossAnimation.h"
#include "targets/animation/LevelTargetAnimationNamesSettings.h"
#include "targets/boss/BossLevelTargetSettings.h"
#include "targets/boss/effects/BossIdleFxComponent.h"
#include "targets/boss/effects/BossShotFxComponent.h"
#include "targets/boss/effects/LevelTargetConstHighlightComponent.h"
#include "targets/boss/effects/StageLevelTargetFxComponent.h"
#include "targets/boss/rockets/LevelTargetRocketLaunchComponent.h"
#include "targets/boss/rockets/LevelTargetRocketLaunchSfxComponent.h"
#include "targets/boss/rockets/LevelTargetRocketTrajectoryComponent.h"
#include "targets/boss/stages/BossAttackStageLevelTargetComponent.h"
#include "targets/components/MotionEffectLevelTargetComponent.h"
#include "targets/limbs/LimbsLaserLevelTargetComponent.h"
#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"

namespace Inkvale {

namespace {

const BossLevelTargetSettings& BossSettings() {
    return *IngameData::Settings().bossLevelTargetSettings;
}

bool HasColor(std::span<const RocketLaunchData::Data> rockets, ShooterColorType color) {
    return std::ranges::count(rockets, color, &RocketLaunchData::Data::colorType) > 0;
}

}  // namespace

void EnemyBoss::ShotBoneInfo::Fields(FieldVisitor& visit) {
    visit("boneName", boneName);
    visit("colorType", colorType);
}

void EnemyBoss::HitFxInfo::Fields(FieldVisitor& visit) {
    visit("parent", parent);
    visit("fxKey", fxKey);
}

void EnemyBoss::Fields(FieldVisitor& visit) {
    EnemyBossGeneric::Fields(visit);
    visit("mainPhysicsCollider", mainPhysicsCollider);
    visit("idleEffects", idleEffects);
    visit("shotBonesInfo", shotBonesInfo);
    visit("hitFxInfo", hitFxInfo);
    visit("destroyFxKey", destroyFxKey);
}

// Refuses, with a `ContentError`, level data that the stage changes below could not play through.
void EnemyBoss::CheckData(const LevelObjectData& data) const {
    EnemyBossGeneric::CheckData(data);

    const auto record = data.CheckInfo<AttackedBossSerializableData>();
    for (int stage = 0; stage < std::ssize(data.stageData); ++stage) {
        const auto refuse = [stage](std::string_view reason) {
            throw ContentError(Format("stage {0} of the boss {1}", stage, reason));
        };
        const auto rockets = record.Rockets(stage);
        const auto isUsed = [&](ShooterColorType color) { return HasColor(rockets, color); };

        // Once a stage has a path, each later one needs one too, because leaving by the first
        // leads straight into `Come` for the next. With paths for stages 0 and 2 only, stage 1 is
        // refused.
        if (!record.ComePath(stage - 1).empty() && record.ComePath(stage).empty())
            refuse("has no path to come back by");
        if (!std::ranges::all_of(rockets, &RocketLaunchData::Data::CanFly))
            refuse("has a rocket of fewer than two points");
        if (!std::ranges::all_of(rockets, &RocketLaunchData::Data::HasHeading))
            refuse("has a rocket whose path ends in two equal points, which give it no heading to fly on");
        // With all three colours taken, `FindFreeColor` would have nothing to choose but its
        // fallback.
        if (isUsed(ShooterColorType::Red) && isUsed(ShooterColorType::Blue) && isUsed(ShooterColorType::Green))
            refuse("leaves no colour to hit it with");
    }
}

void EnemyBoss::StartStageChange(const StageLevelObjectData& data, int stage) {
    EnemyBossGeneric::StartStageChange(data, stage);
    // `FindFreeColor` looks at the controller's current stage, not at `stage`, so the controller
    // must already have moved on. The colour is set before any flight because listeners of
    // `OnStartCome` and `OnAppeared` read it.
    currentStageColorType = FindFreeColor();

    // This is the path to fly first: stage 2 takes path 1, to go out the way it came in, while
    // stage 0 has nothing to leave and takes its own path 0.
    std::vector<Vector3> path = loadedData.ComePath(std::max(stage - 1, 0));
    if (path.empty()) {
        // A flight still under way would go on moving the boss after it has been placed.
        movement.Kill();
        Arrive();
        return;
    }

    movement.Complete(false);
    // `SetupStageData` leaves the body static at each stop, so it is made kinematic again for the
    // flight.
    StandRigidbody()->SetBodyType(RigidbodyType2D::Kinematic);
    if (stage == 0) {
        ComeFirst(path);
    } else {
        Leave(std::move(path), stage);
    }
}

// The flight is killed before the base class finishes the game, so that its completion does not
// start another flight or raise `OnAppeared` afterwards.
void EnemyBoss::FinishGame() {
    movement.Kill();
    EnemyBossGeneric::FinishGame();
}

std::span<const RocketLaunchData::Data> EnemyBoss::CurrentRockets() const {
    return loadedData.Rockets(LevelStageController::CurrentStageIndex());
}

// The common components come first and the boss's own follow. The idle effects and launcher bones
// are passed by value, so later changes to those fields do not reach the components.
LevelTarget::Components EnemyBoss::CreateComponents() {
    Components list = CreateCommonComponents(Make<LimbsVisualDamageLevelTargetComponent>());
    list.push_back(Make<BossAttackStageLevelTargetComponent>());
    list.push_back(Make<RagdollLevelTargetComponent>());
    list.push_back(Make<MotionEffectLevelTargetComponent>());
    list.push_back(Make<LimbsLaserLevelTargetComponent>());
    list.push_back(Make<LevelTargetRocketLaunchComponent>());
    list.push_back(Make<LevelTargetRocketLaunchSfxComponent>());
    list.push_back(Make<LevelTargetRocketTrajectoryComponent>());
    list.push_back(Make<BossIdleFxComponent>(idleEffects));
    list.push_back(Make<BossShotFxComponent>(shotBonesInfo));
    list.push_back(Make<StageLevelTargetFxComponent>(hitFxInfo, destroyFxKey));
    list.push_back(Make<LevelTargetConstHighlightComponent>());
    list.push_back(Make<BossAnimation>(IngameData::Settings().levelTargetAnimationNamesSettings->bossAnimationNames));
    return list;
}

const std::string& EnemyBoss::SkinWithBoundingBoxesName() const {
    return BossSettings().skinWithBoundingBoxes;
}

const std::vector<std::string>& EnemyBoss::AvailableSkins() const {
    return BossSettings().skins;
}

// Takes the first shooter, in the order of the list, whose colour no rocket of the current stage
// has. With red, blue and green shooters and rockets of red and green, the answer is blue.
ShooterColorType EnemyBoss::FindFreeColor() const {
    const auto& shooters = GameServices::Instance()->LevelControllerService()->Target()->GetShooters();
    for (const Shooter* shooter : shooters) {
        if (!HasColor(CurrentRockets(), shooter->ColorType())) return shooter->ColorType();
    }
    CustomDebug::LogFormat("The rockets of stage {0} leave no shooter's colour free",
                           LevelStageController::CurrentStageIndex());
    // With no free colour the boss takes that of the first shooter, and `None` if there are no
    // shooters at all.
    return shooters.empty() ? ShooterColorType::None : shooters.front()->ColorType();
}

// Puts the boss on the first point at once, with z set to 0, so it waits out `delay` there and not
// at its old place. `path` must not be empty. The tween is both kept, to be stopped later, and
// returned, so that the caller can add its callbacks.
Tween EnemyBoss::MoveAlong(const std::vector<Vector3>& path, float duration, float delay, const Curve& curve) {
    transform->SetPosition(Vector3(Vector2(path.front()), 0));
    movement = Tweens::Path(StandRigidbody(), path, duration).SetDelay(delay).SetEase(curve);
    return movement;
}

void EnemyBoss::ComeFirst(const std::vector<Vector3>& path) {
    const BossLevelTargetSettings& settings = BossSettings();
    // Listeners get the whole time until arrival, the wait included: a delay of 0.5 and a flight
    // of 2 give 2.5.
    OnStartCome.Raise(settings.firstComeDelay + settings.firstComeDuration);
    MoveAlong(path, settings.firstComeDuration, settings.firstComeDelay, settings.comeCurve)
        .OnStart({this, [this] { mainPhysicsCollider->SetTrigger(true); }})
        .OnComplete({this, &EnemyBoss::Arrive});
}

// `path` is taken by value because it is reversed here: points A, B, C are flown as C, B, A.
void EnemyBoss::Leave(std::vector<Vector3> path, int nextStage) {
    const BossLevelTargetSettings& settings = BossSettings();
    std::ranges::reverse(path);
    MoveAlong(path, settings.leaveDuration, settings.leaveDelay, settings.leaveCurve)
        .OnStart({this,
                  [this] {
                      // The collider stays a trigger through the coming that follows, which does
                      // not set it again; `Arrive` makes it solid.
                      mainPhysicsCollider->SetTrigger(true);
                      OnStartLeave.Raise();
                  }})
        .OnComplete({this, [this, nextStage] { Come(nextStage); }});
}

void EnemyBoss::Come(int stage) {
    const std::vector<Vector3> path = loadedData.ComePath(stage);
    // `CheckData` refuses such a stage, but if one is played all the same, the boss appears in its
    // place and the stage change still comes to an end.
    if (path.empty()) {
        CustomDebug::LogFormat("The boss has no path to come by at stage {0}", stage);
        Arrive();
        return;
    }

    const BossLevelTargetSettings& settings = BossSettings();
    OnStartCome.Raise(settings.comeDelay + settings.comeDuration);
    // The leave's last move is still to be made, and would carry the body back from the start of the new path.
    SetupStageData();
    // `SetupStageData` has just made the body static, and the new flight needs it kinematic.
    StandRigidbody()->SetBodyType(RigidbodyType2D::Kinematic);
    MoveAlong(path, settings.comeDuration, settings.comeDelay, settings.comeCurve)
        .OnComplete({this, &EnemyBoss::Arrive});
}

// Every route ends here, with or without a flight. The stage data, not the last point of the path,
// decides the final place. `OnAppeared` is raised last, when the body is static and the collider
// solid; without a path that happens inside `StartStageChange` itself.
void EnemyBoss::Arrive() {
    SetupStageData();
    mainPhysicsCollider->SetTrigger(false);
    OnAppeared.Raise();
}

}  // namespace Inkvale
