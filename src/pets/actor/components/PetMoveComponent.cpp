/*
 * Keeps one number, currentMoveDuration, from which each update works out the speed, the step, the
 * move type and the sound. Steering lengthens it, and SlowUp brings it back to zero when the stick
 * is released or the last target falls. The facing follows the stick unless a shot is being
 * prepared; then it is locked to the target until a short delay after the shot or its discarding.
 */
#include "pets/actor/components/PetMoveComponent.h"

#include <cmath>
#include <utility>

#include "core/keys/AudioKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/Level.h"
#include "levels/camera/IngameCamera.h"
#include "levels/model/LevelObject.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/components/PetShootComponent.h"
#include "pets/input/PetInput.h"
#include "pets/service/PetLevelSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void PetMoveComponent::Activate() {
    // The zone is measured once per activation, so later camera changes do not move the border.
    gameZoneRect = CommonUtility::CalculateGameZoneRect(IngameCamera::Instance()->GetCamera(), 1);
    if (PetInput* input = mainPet->Input()) {
        input->OnStartDraw.Add(this, &PetMoveComponent::Input_OnStartDraw);
        input->OnDraw.Add(this, &PetMoveComponent::Input_OnDraw);
        input->OnDrawFinish.Add(this, &PetMoveComponent::StartSlowUp);
    }

    BehaviourLifecycle::OnUpdate.Add(this, &PetMoveComponent::BehaviourLifecycle_OnUpdate);
    Level::OnLevelStateChanged.Add(this, &PetMoveComponent::Level_OnLevelStateChanged);
    PetShootComponent::OnShouldPrepareShot.Add(this, &PetMoveComponent::Shoot_OnShouldPrepareShot);
    // The two events carry different second arguments, which the lambdas drop to share one
    // handler. They are added under this owner, so RemoveAll(this) finds them.
    PetShootComponent::OnShouldDiscardShot.Add(this, [this](Pet* pet, LevelObject*) { Shoot_OnAimEnded(pet); });
    PetShootComponent::OnShooted.Add(this, [this](Pet* pet, Vector3) { Shoot_OnAimEnded(pet); });
}

void PetMoveComponent::Deactivate() {
    StopFollowingInput();
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    PetShootComponent::OnShouldPrepareShot.RemoveAll(this);
    PetShootComponent::OnShouldDiscardShot.RemoveAll(this);
    PetShootComponent::OnShooted.RemoveAll(this);
    slowUpRoutine.Stop();
    SoundManager::Instance()->StopSound(moveSoundGuid);
    currentMoveDuration = 0;
    // The waiting ReleaseFacing is cancelled here and done directly below, so no lock outlasts the
    // activation.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    ReleaseFacing();
}

void PetMoveComponent::StopFollowingInput() {
    PetInput* input = mainPet->Input();
    if (!input) return;
    input->OnStartDraw.RemoveAll(this);
    input->OnDraw.RemoveAll(this);
    input->OnDrawFinish.RemoveAll(this);
}

bool PetMoveComponent::IsInGameZone(Vector2 position) const {
    return Settings().FindData(mainPet->Type()).FitsIn(gameZoneRect, position);
}

// Mirrors the pet through the sign of its x scale and keeps the size: a scale of -0.8 with
// direction 5 becomes 0.8.
void PetMoveComponent::Face(float directionX) {
    Vector3 scale = Visual()->CurrentScale();
    scale.x = std::abs(scale.x) * Sign(directionX);
    Visual()->SetCurrentScale(scale);
}

// Starts the loop above the threshold and fades it below; at exactly the threshold nothing
// changes. The flag lets the fade start once rather than on every update. While the fading sound
// still counts as active no second loop is started.
void PetMoveComponent::RefreshMoveSound(float speed) {
    SoundManager& sounds = *SoundManager::Instance();
    const bool isPlaying = sounds.IsActive(moveSoundGuid);
    if (speed > Settings().moveSoundThreshold && !isPlaying) {
        isMoveSoundFading = false;
        moveSoundGuid = sounds.PlaySound(AudioKeys::Ingame::PET_FLYING_LOOP, 1, true);
    } else if (speed < Settings().moveSoundThreshold && isPlaying && !std::exchange(isMoveSoundFading, true)) {
        sounds.FadeOutSoundByGuid(moveSoundGuid, MoveSoundFadeDuration,
                                  [](Guid guid) { SoundManager::Instance()->StopSound(guid); });
    }
}

// An earlier slow-up is stopped first, or two routines would write the same duration.
void PetMoveComponent::StartSlowUp() {
    slowUpRoutine.Stop();
    slowUpRoutine = BehaviourLifecycle::PlayRoutine(SlowUp());
}

Routine PetMoveComponent::SlowUp() {
    const float begin = currentMoveDuration;
    const float duration = Settings().slowUpDuration;
    for (float time = 0; time < duration; time += Time::DeltaTime()) {
        // The curve gives the share of the way to zero: from 0.6, a value of 0.5 leaves 0.3. The
        // curve may overshoot, since the update clamps what it reads.
        currentMoveDuration = LerpUnclamped(begin, 0.0f, Settings().slowUpAnimationCurve.Evaluate(time / duration));
        co_await Wait::Frame();
    }

    // The loop ends before the curve is read at its full time, so the exact zero is set here. This
    // also covers a slowUpDuration of 0.
    currentMoveDuration = 0;
}

void PetMoveComponent::Input_OnStartDraw() {
    // A new press takes over from the duration reached so far, so the pet speeds up again without
    // first dropping to its base speed.
    slowUpRoutine.Stop();
    OnMoveStarted.Raise(mainPet);
}

void PetMoveComponent::Input_OnDraw(Vector2 direction, float deltaTime) {
    currentDirection = direction;
    // The sum has no upper limit here; the update clamps it to the range of the curve.
    currentMoveDuration += deltaTime;
    if (!lockedAimingLevelObject) Face(direction.x);
}

void PetMoveComponent::BehaviourLifecycle_OnUpdate(float deltaTime) {
    if (!AllowWorkWithPet()) return;

    const PetLevelSettings& settings = Settings();
    const float share =
        settings.moveAnimationCurve.Evaluate(Clamp01(currentMoveDuration / settings.maxMoveVelocityDuration));
    // With a base of 10, a maximum of 50 and a share of 0.5 the speed is 35, so the maximum is
    // added to the base and does not cap it.
    const float speed = settings.baseMoveVelocity + share * settings.maxMoveVelocity;
    const Vector2 position = Visual()->CurrentPosition() + Normalized(currentDirection) * speed * deltaTime;
    // A step is taken whole or not at all, so the pet does not slide along the border.
    if (IsInGameZone(position)) Visual()->SetCurrentPosition(position);
    // Faced after the step, so that passing the target turns the pet in the same update.
    if (lockedAimingLevelObject) Face(lockedAimingLevelObject->transform->Position().x - Visual()->CurrentPosition().x);

    const PetMoveType moveType = settings.GetMoveType(speed);
    if (std::exchange(currentMoveType, moveType) != moveType) OnMoveTypeChanged.Raise(mainPet, moveType);
    RefreshMoveSound(speed);
}

void PetMoveComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::AllTargetsHitted) return;
    StopFollowingInput();
    StartSlowUp();
}

void PetMoveComponent::Shoot_OnShouldPrepareShot(Pet* pet, LevelObject* target) {
    if (pet != mainPet) return;
    // A release still waiting from the previous aim would unlock the new target too early.
    // ReleaseFacing is all that this class schedules, so cancelling everything is enough.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    lockedAimingLevelObject = target;
}

void PetMoveComponent::Shoot_OnAimEnded(Pet* pet) {
    if (pet != mainPet) return;
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    Scheduler::Instance()->CallMethodWithDelay(this, &PetMoveComponent::ReleaseFacing,
                                               Settings().lockScaleOnAttackDuration);
}

}  // namespace Inkvale
