/*
 * Runs one aim at a time, from a prepare-shot event to OnAimed. StartAiming shows the scope and
 * the line, starts their tweens and the looping sound, and schedules CompleteAiming; that raises
 * OnAimed and cleans up through StopAiming. Tweens and delayed calls are registered under this
 * component, so StopAiming can cancel them together. aimingLevelObject is the shared state: while
 * it is null the refresh methods do nothing.
 */
#include "pets/actor/components/PetAimComponent.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/keys/AudioKeys.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/model/LevelObject.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/components/PetShootComponent.h"
#include "pets/service/PetLevelSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void PetAimComponent::Activate() {
    const SkeletonAnimation& body = *Visual()->GetSkeletonAnimation();
    pathRenderer = Content::Management()->CreateDefaultLineRenderer(Visual()->transform);
    pathRenderer->sortingLayer = body.sortingLayer;
    // One below the body in the same layer draws the line behind the pet: a body at 10 puts it at
    // 9.
    pathRenderer->sortingOrder = body.sortingOrder - 1;
    pathRenderer->colorGradient = Settings().FindAimGradient(mainPet->Type());
    scopeObject = ContentManagement::CreateObject(Settings().aimScopeTemplate);
    // Brings the new scope and line into the hidden resting state before any event can start an
    // aim.
    StopAiming();

    PetShootComponent::OnShouldPrepareShot.Add(this, &PetAimComponent::Shoot_OnShouldPrepareShot);
    PetShootComponent::OnShouldDiscardShot.Add(this, &PetAimComponent::Shoot_OnShouldDiscardShot);
}

void PetAimComponent::Deactivate() {
    PetShootComponent::OnShouldPrepareShot.RemoveAll(this);
    PetShootComponent::OnShouldDiscardShot.RemoveAll(this);
    // Must come before the objects are destroyed, since it still clears the line and hides the
    // scope.
    StopAiming();
    if (pathRenderer) Destroy(pathRenderer->sceneObject);
    Destroy(scopeObject);
}

void PetAimComponent::StartAiming(LevelObject* target) {
    // Ends an aim still in progress, so its delayed completion cannot fire for the new target. It
    // also nulls the target, so the assignment has to follow it.
    StopAiming();
    aimingLevelObject = target;

    const PetLevelSettings& settings = Settings();
    scopeObject->SetActive(true);
    // Applies the first value at once, so the scope does not show up at the previous target or
    // size. The line gets the same treatment below.
    RefreshScope(settings.aimScopeScaleAnimation.beginValue);
    settings.aimScopeScaleAnimation.Play({this, &PetAimComponent::RefreshScope}, this);
    RefreshLineRenderer(settings.aimLineAnimation.beginValue);
    settings.aimLineAnimation.Play({this, &PetAimComponent::RefreshLineRenderer}, this);

    VibrationManager::Play(IngameVibrationType::PetAiming);
    PlayVibrations(settings.aimVibrationStepAnimation, IngameVibrationType::PetAiming);
    SoundManager::Instance()->PlaySound(AudioKeys::Ingame::PET_AIMING);
    // The guid is kept because this sound loops until StopAiming stops it.
    aimSoundGuid = SoundManager::Instance()->PlaySound(AudioKeys::Ingame::PET_AIMING_LOOP, 1, true);
    Scheduler::Instance()->CallMethodWithDelay(this, &PetAimComponent::CompleteAiming, settings.aimDuration);
}

void PetAimComponent::CompleteAiming() {
    if (aimingLevelObject) {
        // Raised before StopAiming, which would clear the target that listeners receive.
        OnAimed.Raise(mainPet, aimingLevelObject);
    } else {
        CustomDebug::Log("##### aimingLevelObject is NULL");
    }

    StopAiming();
}

void PetAimComponent::StopAiming() {
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    if (pathRenderer) pathRenderer->positions.clear();
    if (scopeObject) scopeObject->SetActive(false);
    aimingLevelObject = nullptr;
    SoundManager::Instance()->StopSound(aimSoundGuid);
}

void PetAimComponent::RefreshScope(Vector3 scale) {
    if (!scopeObject || !aimingLevelObject) return;
    // The target's centre is read again on each tween step, so the scope keeps up with a moving
    // target while the tween runs.
    scopeObject->transform->SetPosition(aimingLevelObject->CenterPosition());
    scopeObject->transform->SetLocalScale(scale);
}

void PetAimComponent::RefreshLineRenderer(float widthMultiplier) {
    if (!pathRenderer || !aimingLevelObject) return;
    pathRenderer->widthMultiplier = widthMultiplier;
    // Both ends are rebuilt each time, as pet and target may have moved since the last step.
    pathRenderer->positions = {Vector3(Visual()->CurrentPosition(), 0), aimingLevelObject->CenterPosition()};
}

void PetAimComponent::Shoot_OnShouldPrepareShot(Pet* pet, LevelObject* target) {
    // The event is static and reaches every listening pet's component, so each must pick out its
    // own pet.
    if (pet == mainPet) StartAiming(target);
}

void PetAimComponent::Shoot_OnShouldDiscardShot(Pet* pet, LevelObject* target) {
    if (pet == mainPet || target == aimingLevelObject) StopAiming();
}

}  // namespace Inkvale
