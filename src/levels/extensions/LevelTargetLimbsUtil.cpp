/*
 * Looks a limb up by part of its root bone's name and gives its transform, or its position with a
 * fallback.
 */
#include "levels/extensions/LevelTargetLimbsUtil.h"

#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"

namespace Inkvale {

Transform* LevelTargetLimbsUtil::FindLimbTransform(LevelTarget* target, std::string_view limbName) {
    for (const Ref<LevelTargetLimb>& limb : target->Limbs()) {
        // The match is case-sensitive and may sit anywhere: "arm" finds "forearm_l". An empty name
        // matches the first limb.
        if (limb->RootBoneName().find(limbName) != std::string::npos) return limb->transform;
    }
    return nullptr;
}

Vector3 LevelTargetLimbsUtil::FindLimbPosition(LevelTarget* target, std::string_view limbName, Vector3 defaultValue) {
    const Transform* limb = FindLimbTransform(target, limbName);
    return limb ? limb->Position() : defaultValue;
}

}  // namespace Inkvale
