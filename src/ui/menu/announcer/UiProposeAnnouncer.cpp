/*
 * Flies an announcer from a start point into a menu widget, paced by its animator clip. Show
 * places it, remembers the target and fires the trigger; from then on the clip's events call the
 * effect, the flight and the notices to listeners. The end of the flight, a missing target and a
 * missing attractor all lead to Deinitialize, which hides it and stops what is pending.
 */
#include "ui/menu/announcer/UiProposeAnnouncer.h"

#include "core/keys/AudioKeys.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

constexpr auto ShowTrigger = "Show";

}  // namespace

void UiProposeAnnouncer::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("labelText", labelText);
    visit("canvasGroup", canvasGroup);
    visit("animator", animator);
    visit("moveAnimation", moveAnimation);
    visit("fxRoot", fxRoot);
    visit("fxKey", fxKey);
}

// The names are what the animation clip calls, so they must stay equal to the names of its events.
// Renaming a method alone is harmless, while changing a string cuts the clip off from it.
void UiProposeAnnouncer::ClipMethods(ClipCall& call) {
    call.Offer("StartMoveIntoTarget", this, &UiProposeAnnouncer::StartMoveIntoTarget);
    call.Offer("CreateEffect", this, &UiProposeAnnouncer::CreateEffect);
    call.Offer("ShouldShowProgressBar", this, &UiProposeAnnouncer::ShouldShowProgressBar);
    call.Offer("AnimationFinished", this, &UiProposeAnnouncer::AnimationFinished);
}

void UiProposeAnnouncer::Initialize() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
}

// Can be called at any moment and more than once: it also ends the flight and runs when the object
// is disabled.
void UiProposeAnnouncer::Deinitialize() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void UiProposeAnnouncer::Show(Transform* root, Transform* target, std::string_view text) {
    if (root == nullptr || target == nullptr) {
        CustomDebug::Log("Ui Propose Announcer <b>target or _root</b> is NULL!");
        return;
    }
    transform->SetPosition(root->Position());
    finishRoot = target;
    canvasGroup->alpha = 1.0f;
    labelText->SetText(text);
    animator->SetTrigger(ShowTrigger);
}

// The alpha is the only record of being shown; there is no separate flag to keep in step.
bool UiProposeAnnouncer::IsShown() const {
    return canvasGroup && canvasGroup->alpha > 0.0f;
}

void UiProposeAnnouncer::StartMoveIntoTarget() {
    // An event that comes without a target has nowhere to fly, so the announcer just hides.
    if (!finishRoot) return Deinitialize();
    // A copy is filled in, so the begin and end points of one flight do not get written into the
    // configured animation.
    VectorAnimation move = moveAnimation;
    move.SetupBeginValue(transform->Position());
    move.SetupEndValue(finishRoot->Position());
    move.Play({this, &UiProposeAnnouncer::MoveTo}, this, {this, &UiProposeAnnouncer::Deinitialize});
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SKULL_COLLECT);
}

// The attractor found here is kept for the flight, where MoveTo uses it. If the effect fails to
// play, the old attractor is cleared too, and the announcer hides instead of flying without
// particles.
void UiProposeAnnouncer::CreateEffect() {
    const Ref<EffectHandler> effect = EffectManager::Instance()->PlaySystemOnce(
        fxKey, {}, {}, fxRoot, TransformMode::Local, MonitorEffectType::LevelUnload);
    attractor = effect ? effect->GetComponentInChildren<ParticleAttractor>() : nullptr;
    if (!attractor) {
        CustomDebug::LogFormat("{0}. Vfx with the key = {1} has no {2}", Name(), fxKey, "ParticleAttractor");
        return Deinitialize();
    }
    HoldAttractorOnTarget();
}

// The announcer moves first and the attractor is put back after, since moving the parent would
// carry it off the target.
void UiProposeAnnouncer::MoveTo(Vector3 position) {
    transform->SetPosition(position);
    HoldAttractorOnTarget();
}

void UiProposeAnnouncer::HoldAttractorOnTarget() {
    if (attractor && finishRoot) attractor->transform->SetPosition(finishRoot->Position());
}

}  // namespace Inkvale
