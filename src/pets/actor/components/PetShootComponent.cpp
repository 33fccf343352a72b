/*
 * Arms the pet a moment after its first move, then lets the shot module's signal drive the search
 * for targets. ShotModule_OnShotReady chooses a target and announces it, but nothing is fired
 * until PetAimComponent reports the aim as done. Aim_OnAimed then shoots and marks the target for
 * a while, so that the next search prefers others. At most one target is aimed at, held in
 * aimedTarget.
 */
#include "pets/actor/components/PetShootComponent.h"

#include <limits>
#include <utility>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/enums/WeaponType.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "levels/model/LevelObject.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/components/PetAimComponent.h"
#include "pets/actor/components/PetMoveComponent.h"
#include "pets/service/PetLevelSettings.h"
#include "shooting/weapons/Weapon.h"
#include "shooting/weapons/modules/AlwaysAvailableShotModule.h"
#include "shooting/weapons/modules/IShotModule.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

namespace {

bool IsToppled(const LevelTarget& target) {
    return !target.StandRigidbody();
}

}  // namespace

// What Arm subscribes is undone here and not in Deactivate. The pet may never have moved, so the
// module can be null.
void PetShootComponent::Deinitialize() {
    CalledPetComponent::Deinitialize();
    PetAimComponent::OnAimed.RemoveAll(this);
    if (shotModule) shotModule->Deinitialize();
}

void PetShootComponent::Activate() {
    PetMoveComponent::OnMoveStarted.Add(this, &PetShootComponent::Move_OnMoveStarted);
}

void PetShootComponent::Deactivate() {
    PetMoveComponent::OnMoveStarted.RemoveAll(this);
}

// The weapon has to exist before the handlers are added, because they use it without a null check.
void PetShootComponent::Arm() {
    weapon = Content::Management()->CreateWeapon(WeaponType::Pet, Visual()->transform, Visual()->transform,
                                                 std::numeric_limits<int>::max());
    weapon->SetupShooterColorType(mainPet->ColorType());
    shotModule = Make<AlwaysAvailableShotModule>();
    shotModule->Initialize();
    shotModule->OnShotReady.Add(this, &PetShootComponent::ShotModule_OnShotReady);
    PetAimComponent::OnAimed.Add(this, &PetShootComponent::Aim_OnAimed);
}

// Keeps one kind of collider per figure, depending on whether it still stands. A toppled figure
// can appear several times, once for each limb in reach, which the caller tolerates because a
// target already aimed at is not announced again.
std::vector<LevelTarget*> PetShootComponent::FindTargetsInReach() {
    Physics2D::OverlapCircleAll(Visual()->CurrentPosition(), Settings().attackRadius, LayerMask::Named({"Enemy"}),
                                overlaps);
    std::vector<LevelTarget*> targets;
    for (const Collider2D* collider : overlaps) {
        const CollidableObject* tag = collider->GetComponent<CollidableObject>();
        LevelTarget* target = tag ? tag->Owner<LevelTarget>() : nullptr;
        if (!target) continue;

        // A toppled figure has only its limbs to be found by.
        const auto wanted = IsToppled(*target) ? CollidableObjectType::EnemyTrigger : CollidableObjectType::EnemyStand;
        if (tag->Type() == wanted) targets.push_back(target);
    }

    return targets;
}

bool PetShootComponent::CanPick(const LevelTarget* target) const {
    return LevelTargetTypeExtension::IsEnemy(target->Type()) && !target->IsHitted() &&
           !ArrayExtension::Contains(markedLevelObjects, target);
}

// Returns false, with nothing changed, while the cooldown runs or the weapon refuses. From (0, 0)
// to a target at (30, 40) the direction is (0.6, 0.8).
bool PetShootComponent::TryShot(Vector3 targetPosition) {
    if (isShotOnCooldown || !weapon->CanShoot()) return false;

    const Vector2 muzzle = Visual()->CurrentPosition();
    weapon->Shot({muzzle, Normalized(Vector2(targetPosition) - muzzle)}, {muzzle, Vector2(targetPosition)});
    // Set before the event is raised, so a listener cannot set off a second shot.
    isShotOnCooldown = true;
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { isShotOnCooldown = false; }, Settings().attackDelay);
    VibrationManager::Play(IngameVibrationType::PetShot);
    OnShooted.Raise(mainPet, targetPosition);
    return true;
}

void PetShootComponent::Move_OnMoveStarted(Pet* pet) {
    if (pet != mainPet) return;
    // Later presses of the stick must not create another weapon and module.
    PetMoveComponent::OnMoveStarted.RemoveAll(this);
    Scheduler::Instance()->CallMethodWithDelay(this, &PetShootComponent::Arm, Settings().moveStartedAttackDelay);
}

void PetShootComponent::ShotModule_OnShotReady() {
    if (!AllowWorkWithPet() || !weapon->CanShoot()) return;

    const std::vector<LevelTarget*> targets = FindTargetsInReach();
    // A target that is hit or marked is dropped without a discard event, and a later one in the
    // list can take its place in the same pass. With A aimed at and hit, the list A, B clears A
    // and announces B.
    for (LevelTarget* target : targets) {
        if (!CanPick(target)) {
            if (target == aimedTarget) aimedTarget = nullptr;
        } else if (!aimedTarget) {
            aimedTarget = target;
            OnShouldPrepareShot.Raise(mainPet, target);
        }
    }

    // A target that left the reach blocks new choices during the loop and is discarded here, so
    // the next one is chosen at the following signal. The field is already empty when listeners
    // hear of it.
    if (aimedTarget && !ArrayExtension::Contains(targets, aimedTarget.Get()))
        OnShouldDiscardShot.Raise(mainPet, std::exchange(aimedTarget, nullptr));
}

void PetShootComponent::Aim_OnAimed(Pet* pet, LevelObject* target) {
    if (pet != mainPet) return;

    // A figure's own position is its feet, which a rocket would only graze, and stays behind when it topples.
    if (TryShot(target->CenterPosition())) {
        markedLevelObjects.emplace_back(target);
        // All marks last equally long, so the oldest is at the front when its time is up. With a
        // delay of 3, marks set at 0 and 1 are removed at 3 and 4, in that order.
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this] { markedLevelObjects.erase(markedLevelObjects.begin()); },
            Settings().delayToNextShotInLevelTarget);
    }

    // The aim is over whether or not the shot went off, which frees the next signal to choose
    // again. A different target chosen in the meantime is kept.
    if (target == aimedTarget.Get()) aimedTarget = nullptr;
}

}  // namespace Inkvale
