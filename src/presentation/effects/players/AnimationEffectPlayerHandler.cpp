/*
 * Initialize hangs a follower on a bone, the monitored event plays an effect at it, and the stop
 * event stops that effect. One effect is held at a time: the next event or Deinitialize returns
 * it.
 */
#include "presentation/effects/players/AnimationEffectPlayerHandler.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void AnimationEffectPlayerHandler::Initialize() {
    AnimationActionHandler::Initialize();
    if (!skeletonGraphic) return;
    // A second Initialize would otherwise leave the earlier follower behind.
    DestroyFollower();
    fxRoot = SkeletonUtility::InstantiateBoneFollower(skeletonGraphic.Get(), fxBoneName, skeletonGraphic->transform)
                 ->transform;
}

void AnimationEffectPlayerHandler::Deinitialize() {
    // An attached effect is a child of the follower, so it has to leave before the follower is
    // destroyed, or it would be destroyed too.
    effectHandler.ReturnToPool();
    DestroyFollower();
    AnimationActionHandler::Deinitialize();
}

void AnimationEffectPlayerHandler::OnMonitorEventHappened() {
    AnimationActionHandler::OnMonitorEventHappened();
    effectHandler.ReturnToPool();
    // A listener may have deinitialised this handler.
    if (!fxRoot) return;

    // Reduces the bone's angle to one of two directions: 120 degrees gives 180, while 60 gives 0,
    // and so does 300, which counts as -60.
    const bool pointsBack = std::abs(DeltaAngle(0.0f, fxRoot->EulerAngles().z)) > 90.0f;
    effectHandler = EffectManager::Instance()->PlaySystemOnce(
        fxKey, fxRoot->Position(), RotationAboutZ(pointsBack ? 180.0f : 0.0f),
        shouldAttachToTransform ? fxRoot.Get() : nullptr, TransformMode::World, MonitorEffectType::LevelUnload);
}

void AnimationEffectPlayerHandler::AnimationState_Event(TrackEntry* entry, const SkeletonEvent& event) {
    AnimationActionHandler::AnimationState_Event(entry, event);
    // The effect is stopped but stays held, and the alive handler collects it once its particles
    // are dead.
    if (effectHandler && event.name == stopEventName) effectHandler->Stop();
}

void AnimationEffectPlayerHandler::DestroyFollower() {
    if (fxRoot) Destroy(fxRoot->sceneObject);
    fxRoot = nullptr;
}

}  // namespace Inkvale
