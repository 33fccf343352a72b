/*
 * Shows the happy hours widget with its multiplier, and plays an announcement when it is
 * force-proposed. Both the ordinary and the forced appearance go through PlayAppearAnimation,
 * which hides the skeleton and schedules its return. All delayed calls are scheduled with this
 * object as target, so they can be cancelled together.
 */
#include "events/happyhours/UiHappyHoursEvent.h"

#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/utils/FloatExtension.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/text/UiText.h"
#include "events/happyhours/LiveOpsEventController.h"
#include "foundation/scheduling/Scheduler.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void UiHappyHoursEvent::Fields(FieldVisitor& visit) {
    UiLiveOpsEvent::Fields(visit);
    visit("sequenceAnimationData", sequenceAnimationData);
    visit("multiplierText", multiplierText);
    visit("boneFollowerGraphics", boneFollowerGraphics);
    visit("animationDelay", animationDelay);
    visit("forceProposeAnimationDelay", forceProposeAnimationDelay);
    visit("forceProposeFxsDelay", forceProposeFxsDelay);
    visit("fxForceProposeRoot", fxForceProposeRoot);
}

void UiHappyHoursEvent::Initialize(LiveOpsEventController* eventController) {
    UiLiveOpsEvent::Initialize(eventController);
    PlayAppearAnimation(animationDelay, nullptr);
    // The multiplier is read just here, so the text stays as it is until the next Initialize.
    multiplierText->SetText(
        Format(MultiplierTextFormat, FloatExtension::RoundToUiView(eventController->PointsMultiplier())));
}

void UiHappyHoursEvent::Deinitialize() {
    // Cancelled before the base is torn down, so no delayed call reaches a widget that is already
    // deinitialised.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    UiLiveOpsEvent::Deinitialize();
}

void UiHappyHoursEvent::OnForcePropose() {
    // Drops the appearance that Initialize may still have waiting; otherwise the skeleton would
    // appear and start its sequence twice.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // The two delays add up: with 0.5 and 0.3 seconds, the skeleton appears at about 0.5 and the
    // effect and sound come at about 0.8.
    PlayAppearAnimation(forceProposeAnimationDelay, {this, [this] {
                                                         Scheduler::Instance()->CallMethodWithDelay(
                                                             this, &UiHappyHoursEvent::PlayAnnouncement,
                                                             forceProposeFxsDelay);
                                                     }});
}

void UiHappyHoursEvent::PlayAppearAnimation(float delay, Callback<> onAppeared) {
    // Hidden at once, not after the delay, so the skeleton is not seen before its animation
    // begins.
    sequenceAnimationData.skeletonGraphic->sceneObject->SetActive(false);
    const auto appear = [this, onAppeared] {
        // The object is made active before the sequence is played on it, and the followers are
        // attached after that.
        sequenceAnimationData.skeletonGraphic->sceneObject->SetActive(true);
        SkeletonAnimationSequencePlayer::Play(sequenceAnimationData, 0, true);
        for (const Ref<BoneFollower>& follower : boneFollowerGraphics) follower->Follow();
        // Called as soon as the sequence has been started, without waiting for it to end.
        onAppeared();
    };
    Scheduler::Instance()->CallMethodWithDelay(this, appear, delay);
}

void UiHappyHoursEvent::PlayAnnouncement() {
    // The root's position and rotation are read at this moment, after both delays, so the effect
    // appears where the root is by then.
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIHappyHoursForcePropose, fxForceProposeRoot->Position(),
                                              fxForceProposeRoot->Rotation(), nullptr, TransformMode::World,
                                              MonitorEffectType::LevelUnload);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SKULL_ADD);
}

}  // namespace Inkvale
