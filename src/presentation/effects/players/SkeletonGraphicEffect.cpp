/*
 * Gives the looping effect a root that follows a bone. The base class asks for that root when it
 * creates the effect, so SetupBoneName must be called before CreateAndPlayEffect.
 */
#include "presentation/effects/players/SkeletonGraphicEffect.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Inkvale {

SkeletonGraphicEffect::SkeletonGraphicEffect(std::string_view effectName, Transform* rootParent)
    : RootIdleEffect(effectName), rootParent(rootParent) {}

void SkeletonGraphicEffect::SetupBoneName(SkeletonGraphic* graphic, std::string_view bone) {
    skeletonData = graphic;
    boneName = bone;
}

void SkeletonGraphicEffect::StopEffect() {
    RootIdleEffect::StopEffect();
    // CreateAndPlayEffect also comes through here before it makes a new root, so the follower of
    // an effect that ended by itself does not pile up. On the first call there is none to destroy.
    if (fxRoot) Destroy(fxRoot->sceneObject);
    fxRoot = nullptr;
}

Transform* SkeletonGraphicEffect::GetFxRoot() {
    return SkeletonUtility::InstantiateBoneFollower(skeletonData.Get(), boneName, rootParent)->transform;
}

}  // namespace Inkvale
