/*
 * Answers each launch of rockets by turning the bone of the launcher with the rocket's colour
 * towards the start of its path, and playing a shot effect at that bone.
 */
#include "targets/boss/effects/BossShotFxComponent.h"

#include "core/keys/EffectKeys.h"
#include "core/settings/FindRow.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/boss/rockets/LevelTargetRocketLaunchComponent.h"

namespace Inkvale {

void BossShotFxComponent::Enable() {
    LevelTargetRocketLaunchComponent::OnRocketsLaunched.Add(this, &BossShotFxComponent::Launch_OnRocketsLaunched);
}

void BossShotFxComponent::Disable() {
    // The event is static and outlives this component, so the listener has to be taken off here.
    LevelTargetRocketLaunchComponent::OnRocketsLaunched.RemoveAll(this);
}

void BossShotFxComponent::Launch_OnRocketsLaunched(std::span<const RocketLaunchData::Data> rockets) {
    SkeletonAnimation* animation = levelTarget->GetSkeletonAnimation();
    for (const RocketLaunchData::Data& rocket : rockets) {
        const auto* launcher = FindRow(shotBonesInfo, &EnemyBoss::ShotBoneInfo::colorType, rocket.colorType);
        Bone* bone = launcher != nullptr ? animation->FindBone(launcher->boneName) : nullptr;
        // A rocket without a launcher of its colour, or without the named bone, gets no flash.
        if (bone == nullptr) continue;

        const Vector3 position = animation->BoneToWorldPosition(bone);
        const float angle = Heading(rocket.trajectory.front() - position);
        // A mirrored figure needs half a turn more: a heading of 30 degrees becomes 210 on the
        // bone.
        bone->rotation = levelTarget->IsMirrored() ? angle + 180 : angle;
        animation->Advance(0);
        TargetUtility::PlayEffect(EffectKeys::FxBossRocketLauncherShot, position, RotationAboutZ(angle + 180));
    }
}

}  // namespace Inkvale
