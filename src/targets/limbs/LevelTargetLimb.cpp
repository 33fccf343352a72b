/*
 * Runs one limb of a figure, made of parts that are named after bones. It passes on the hits of
 * its parts with itself attached, cuts the limb off the ragdoll, and burns it away under a laser.
 * The burn is a tween sequence plus a delayed effect, both registered under this object so that
 * CancelBurn can end them together. Limbs are reused, so Initialize clears the marks of the last
 * use.
 */
#include "targets/limbs/LevelTargetLimb.h"

#include <algorithm>

#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/Slot.h"
#include "foundation/scheduling/IScheduler.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/explosions/ExplosionUtility.h"
#include "levels/lasers/LaserSettings.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "presentation/sound/SoundManager.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {

void LevelTargetLimb::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("rootBoneName", rootBoneName);
    visit("limbParts", limbParts);
    visit("decalsInfo", decalsInfo);
}

void LevelTargetLimb::Initialize(LevelTarget* target) {
    parentEnemy = target;
    for (LevelTargetLimbPart* part : limbParts) part->Initialize();
    isChoppedOff = false;
    // A burn left over from the last use would otherwise explode the limb in its new one.
    if (std::exchange(wasLaserDestroyStarted, false)) CancelBurn();
}

std::vector<std::string> LevelTargetLimb::PartsBonesNames() const {
    std::vector<std::string> names;
    names.reserve(limbParts.size());
    for (const LevelTargetLimbPart* part : limbParts) names.push_back(part->BoneName());
    return names;
}

bool LevelTargetLimb::ContainLimbPart(std::string_view limbPartName) const {
    return std::ranges::any_of(limbParts, [&](const auto& part) { return part->BoneName() == limbPartName; });
}

void LevelTargetLimb::ApplyDecals(SkeletonAnimation* workAnimation) const {
    if (!TargetUtility::IsBloodEnabled()) return;
    for (const DecalInfo& decal : decalsInfo) decal.ChangeAttachment(workAnimation);
}

void LevelTargetLimb::ChopOff(SkeletonRagdoll2D* ragdoll) {
    // Set before the body is looked up, so the limb counts as cut off even if the ragdoll has no
    // body for its bone.
    isChoppedOff = true;
    const Ref<Rigidbody2D> body = ragdoll->GetRigidbody(rootBoneName);
    if (!body) return;

    // Only the joint is switched off; the limb keeps its body and falls on its own.
    if (const Ref<Joint2D> joint = body->GetComponent<Joint2D>()) joint->SetEnabled(false);

    const LevelTargetSettings& settings = *parentEnemy->Settings();
    if (TargetUtility::IsBloodEnabled() && settings.IsLimbDataExists(rootBoneName)) {
        const LevelTargetSettings::LimbData& data = *settings.FindLimbData(rootBoneName);
        Transform* place = body->transform;
        // Both effects start at the cut, but this one is given the ragdoll's root and the next one
        // the limb, so each half has its own.
        TargetUtility::TintInk(
            TargetUtility::PlayEffectAt(data.chopOffEffectOnBodyKey, place, ragdoll->RootRigidbody()->transform),
            parentEnemy);
        TargetUtility::TintInk(TargetUtility::PlayEffect(data.chopOffEffectOnLimbKey, place->Position(),
                                                         FromEuler(-place->EulerAngles()), place),
                               parentEnemy);
    }
    SoundManager::Instance()->PlayOneShot(SoundGroupKeys::RandomLimbChopOffKey());
}

void LevelTargetLimb::StartLaserDestroy() {
    // A laser may touch the limb again while it burns; only the first touch starts the sequence,
    // until Initialize clears the mark.
    if (std::exchange(wasLaserDestroyStarted, true)) return;

    const CommonLevelTargetSettings& settings = *IngameData::Settings().levelTarget;
    const Sequence burn = Tweens::NewSequence().SetId(this).SetEase(Ease::Linear);
    // A severed limb is coloured here, from white to charred and then to clear. With durations of
    // 0.5 and 0.3 seconds it explodes after 0.8, and the plain interval in the other branch keeps
    // the same time.
    if (parentEnemy->IsChoppedOffLimb(rootBoneName)) {
        const Color charred = IngameData::Settings().laserSettings->laserHittedEndColor;
        const Callback<Color> setter{this, &LevelTargetLimb::SetBurnColor};
        burn.Append(
            Tweens::ToColor(Color::White(), charred, settings.laserColorSetDuration, setter).SetEase(Ease::Linear));
        burn.Append(Tweens::ToColor(charred, Color::Clear(), settings.laserClearColorSetDuration, setter)
                        .SetEase(Ease::Linear));
    } else {
        // The figure's burn clip colours the limbs that are still on.
        burn.AppendInterval(settings.laserColorSetDuration + settings.laserClearColorSetDuration);
    }
    burn.OnComplete({this, [this] { ExplosionUtility::ExplodeLimb(rootBoneName, parentEnemy); }});

    // This delay counts from the start of the burn, not from the end of the sequence.
    Scheduler::Instance()->CallMethodWithDelay(this, &LevelTargetLimb::PlayLaserEffect, settings.laserFxExplodeDelay);
}

void LevelTargetLimb::OnEnable() {
    for (LevelTargetLimbPart* part : limbParts)
        part->OnCollidableObjectHitted.Add(this, &LevelTargetLimb::Part_OnCollidableObjectHitted);
}

void LevelTargetLimb::OnDisable() {
    for (LevelTargetLimbPart* part : limbParts) {
        // A part may already be destroyed by the time the limb is disabled.
        if (part != nullptr) part->OnCollidableObjectHitted.RemoveAll(this);
    }
    if (wasLaserDestroyStarted) CancelBurn();
}

void LevelTargetLimb::CancelBurn() {
    Tweens::Kill(this);
    // Asks only for a scheduler that exists, since this also runs from OnDisable, when the
    // scheduler may be gone.
    if (IScheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

void LevelTargetLimb::SetBurnColor(Color color) {
    // A part wears several slots: a head has its face, a forearm its hand.
    for (Slot& slot : parentEnemy->GetSkeletonAnimation()->GetSkeleton()->Slots()) {
        // Climbs from the slot's bone to the nearest one that is a part of some limb. A hand that
        // is no part itself thus ends at its forearm and burns with it. Stopping at the nearest
        // part keeps a burning upper arm from colouring a forearm that belongs to another limb.
        const Bone* bone = &slot.GetBone();
        while (bone != nullptr && parentEnemy->FindLimbOfPart(bone->Name()) == nullptr) bone = bone->Parent();
        // A slot that is already invisible is passed over, or the opaque burn colours would make
        // it appear.
        if (bone != nullptr && slot.color.a > 0 && ContainLimbPart(bone->Name())) slot.color = color;
    }
}

void LevelTargetLimb::PlayLaserEffect() {
    // A limb without data in the settings burns without this effect.
    if (const auto* data = parentEnemy->Settings()->FindLimbData(rootBoneName))
        TargetUtility::PlayEffectAt(data->laserDestroyedEffectKey, transform);
}

void LevelTargetLimb::Part_OnCollidableObjectHitted(CollidableObject* collidable, LevelTargetLimbPart*) {
    OnCollidableObjectHitted.Raise(collidable, this);
}

}  // namespace Inkvale
