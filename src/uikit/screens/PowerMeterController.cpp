/*
 * Plays a hit on the skeletal meter and on the character beside it. PowerMeterOnHitStart starts a
 * chain in the meter: a delay, the hit clip, an event in that clip, the lamps and the filling of
 * the bar, then the slot clip, whose end sends PowerMeterOnHitFinish. The character controllers
 * listen to the same start event on their own and do not hold up the chain. The meter reads the
 * current hit from the shared PowerMeterService, and tags its tweens with itself so that one Kill
 * drops every pending step.
 */
#include "uikit/screens/PowerMeterController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/events/EventDispatcher.h"

namespace Inkvale::UiKit {

namespace {

void PlayEffect(ParticleSystem* effect) {
    if (effect != nullptr) effect->Play(true);
}

// Clear also removes particles already in the air, which Stop alone would leave to fade out.
void StopEffect(ParticleSystem* effect) {
    if (effect == nullptr) return;
    effect->Stop(true);
    effect->Clear(true);
}

}  // namespace

void PowerMeterLampsAnimationState::Fields(FieldVisitor& visit) {
    visit("lightBones", lightBones);
    visit("enableDelay", enableDelay);
}

void PowerMeterAnimationState::Fields(FieldVisitor& visit) {
    visit("hit", hit);
    visit("slot", slot);
    visit("rewardBone", rewardBone);
    visit("delay", delay);
    visit("lamps", lamps);
    visit("rewardReachEffect", rewardReachEffect);
}

void PowerMeterAnimations::Fields(FieldVisitor& visit) {
    visit("powerMeterAnimationIndex", powerMeterAnimationIndex);
    visit("fillAnimationIndex", fillAnimationIndex);
    visit("fillProgress", fillProgress);
    visit("fillProgressEvent", fillProgressEvent);
    visit("slotsAnimationIndex", slotsAnimationIndex);
    visit("states", states);
    visit("lampLightEffectTemplate", lampLightEffectTemplate);
    visit("lampExplodeEffectTemplate", lampExplodeEffectTemplate);
}

// index counts from 0, so callers pass hits - 1. An index outside the states hands a null bone to
// the skeleton instead of reading past the list.
Vector3 PowerMeterAnimations::FindRewardElementWorldPosition(int index, SkeletonGraphic& skeletonAnimation) const {
    const Bone* bone = index >= 0 && index < static_cast<int>(states.size())
                           ? skeletonAnimation.FindBone(states[static_cast<std::size_t>(index)].rewardBone)
                           : nullptr;
    return skeletonAnimation.BoneToWorldPosition(bone);
}

void PowerMeterEffects::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("idleFrame", idleFrame);
    visit("idleSign", idleSign);
    visit("wiresSign", wiresSign);
}

// Also used before the idle effects are restarted, so each member may be null; StopEffect skips
// those.
void PowerMeterEffects::StopAll() {
    StopEffect(idleFrame);
    StopEffect(wiresSign);
    StopEffect(idleSign);
}

void PowerMeterRewardSlot::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("image", image);
    visit("rewardText", rewardText);
    visit("powerMeterAnimator", powerMeterAnimator);
    visit("textSlotName", textSlotName);
    visit("textAttachmentName", textAttachmentName);
}

// Text is for currency only: the label and its attachment on the skeleton are switched together,
// so other rewards show just their icon. A null reward clears the picture and hides the text.
void PowerMeterRewardSlot::Initialize(const std::shared_ptr<Reward>& currentRewardItem) {
    rewardItem = currentRewardItem;
    const bool isCurrency = rewardItem && rewardItem->Type == RewardType::Currency;
    SetAttachmentEnabled(isCurrency);
    if (rewardText) {
        rewardText->sceneObject->SetActive(isCurrency);
        if (isCurrency) rewardText->SetText(fmt::format("{}", rewardItem->Amount));
    }
    if (image) image->sprite = rewardItem ? rewardItem->Icon.Get() : nullptr;
}

// Disabling passes an empty attachment name for the slot. Without an animator or a slot name the
// skeleton is left alone.
void PowerMeterRewardSlot::SetAttachmentEnabled(bool enabled) {
    if (!powerMeterAnimator || textSlotName.empty()) return;
    if (Skeleton* skeleton = powerMeterAnimator->GetSkeleton())
        skeleton->SetAttachment(textSlotName, enabled ? textAttachmentName : "");
}

void PowerMeterController::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("root", root);
    visit("animator", animator);
    visit("animations", animations);
    visit("slots", slots);
}

// root and animator are used without a test later on, and the three states are read by StateOf as
// hits 1 to 3. More than three states are accepted.
void PowerMeterController::CheckContent() {
    if (!root || !animator) throw ContentError("the meter needs its \"root\" and its skeleton \"animator\"");
    if (animations.states.size() < 3) throw ContentError("the meter needs a state for each of its three hits");
}

TrackEntry* PowerMeterController::FillProgressAnimation() const {
    return fillProgressAnimation;
}

// Makes the meter ready for a new showing, whether or not it was used before. Rewards is filled
// before the slots are set up from it, and the screen reads the same list by hit.
void PowerMeterController::Initialize(const IPowerMeterSettings& settings, std::shared_ptr<PowerMeterService> service) {
    powerMeterService = std::move(service);
    Rewards = BuildPowerMeterRewards(settings);
    // A pooled screen keeps its meter: what the last showing left lit goes now.
    Tweens::Kill(this);
    // The tweens are killed first because a pending lamp callback would otherwise add a new object
    // to made after this clean-up.
    for (const Ref<SceneObject>& object : made)
        if (object) Destroy(object.Get());
    made.clear();
    lamps.clear();
    // These point to entries on the animator's tracks, which are cleared below, so they are
    // dropped before anything can use them.
    slotAnimation = nullptr;
    powerMeterAnimation = nullptr;

    animator->Initialize(true);
    if (AnimationState* state = animator->GetAnimationState()) state->ClearTracks();
    effects = GetComponent<PowerMeterEffects>();
    if (effects) {
        effects->StopAll();
        PlayEffect(effects->idleFrame);
        PlayEffect(effects->idleSign);
    }
    fillProgressAnimation = PlayAnimation(animations.fillProgress, false, animations.fillAnimationIndex);
    // The fill clip is a scale, not a running animation: with timeScale 0 it stands still, and
    // OnButtonHit moves it by setting the track time. It starts at 0, the empty end.
    if (fillProgressAnimation) {
        fillProgressAnimation->timeScale = 0;
        fillProgressAnimation->SetTrackTime(0);
    }
    // Stops at the shorter of the two lists, so a meter with fewer slots than rewards still works.
    for (std::size_t i = 0; i < slots.size() && i < Rewards.size(); ++i)
        if (slots[i]) slots[i]->Initialize(Rewards[i]);
}

// Returns null when the skeleton lacks the clip or has no animation state, and only the first case
// is logged. Callers must handle null; the slot step, for instance, goes straight on.
// animationIndex is the track, so clips on different indices can play at the same time.
TrackEntry* PowerMeterController::PlayAnimation(const std::string& animationName, bool isLoop, int animationIndex) {
    if (animator->FindAnimation(animationName) == nullptr) {
        CustomDebug::Log("Not found anim data. Name = " + animationName);
        return nullptr;
    }
    AnimationState* state = animator->GetAnimationState();
    return state ? state->SetAnimation(animationIndex, animationName, isLoop).Get() : nullptr;
}

// Covers the object and all its descendants, since an effect template may have nested children.
void PowerMeterController::SetLayer(SceneObject& object, Layer layer) {
    object.SetLayer(layer);
    for (Transform* child : object.transform->Children()) SetLayer(*child->sceneObject, layer);
}

// The old subscription is ended first so that one hit cannot start the chain twice.
void PowerMeterController::OnEnable() {
    Behaviour::OnEnable();
    EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken =
        EventDispatcher::Subscribe<PowerMeterOnHitStart>(this, &PowerMeterController::PowerMeter_OnHitStart);
}

// Cuts a running hit short: with the tweens killed and the slot clip's handler removed, those
// steps no longer lead to a PowerMeterOnHitFinish.
void PowerMeterController::OnDisable() {
    EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken = {};
    Tweens::Kill(this);
    powerMeterAnimation = nullptr;
    if (slotAnimation) slotAnimation->OnComplete.RemoveAll(this);
    slotAnimation = nullptr;
    if (effects) effects->StopAll();
    Behaviour::OnDisable();
}

// Turns a hit count from 1 into an index from 0: hit 1 reads states[0] and hit 3 reads states[2].
// Null for 0 or for a count past the list, and callers then stop.
const PowerMeterAnimationState* PowerMeterController::StateOf(int hits) const {
    if (hits < 1 || hits > static_cast<int>(animations.states.size())) return nullptr;
    return &animations.states[static_cast<std::size_t>(hits - 1)];
}

// The copy takes the meter's layer, children included, whatever layer its template has. A null
// template gives null, so an effect is optional content.
Ref<SceneObject> PowerMeterController::CreateEffect(SceneObject* original, Transform* parent) {
    if (original == nullptr) return nullptr;
    const Ref<SceneObject> effect = Instantiate(original, parent);
    SetLayer(*effect, sceneObject->GetLayer());
    return effect;
}

// First link of the chain. Only the looping frame effect stops here; the sign effect goes on until
// the third hit.
void PowerMeterController::PowerMeter_OnHitStart(const PowerMeterOnHitStart& notice) {
    if (effects && effects->idleFrame) effects->idleFrame->Stop(true);
    const PowerMeterAnimationState* state = StateOf(notice.hitCount);
    if (state == nullptr) return;
    // The callback runs after the delay, so it holds its own copy of the clip name rather than a
    // pointer into the states.
    const std::string clip = state->hit;
    Sequence sequence = Tweens::NewSequence().SetId(this);
    sequence.AppendInterval(state->delay);
    // The event handler is added as soon as the clip starts; if the clip is missing there is no
    // entry to listen to.
    sequence.AppendCallback({this, [this, clip] {
                                 powerMeterAnimation = PlayAnimation(clip, false, animations.powerMeterAnimationIndex);
                                 if (powerMeterAnimation)
                                     powerMeterAnimation->OnEvent.Add(this,
                                                                      &PowerMeterController::PowerMeterAnimation_Event);
                             }});
}

// The handler takes itself off before looking at the name, so the filling starts at most once per
// clip. The clip's first event must therefore be the one named by fillProgressEvent, or the
// filling does not start.
void PowerMeterController::PowerMeterAnimation_Event(TrackEntry* entry, const SkeletonEvent& event) {
    // Only the first event of the clip counts.
    if (entry != nullptr) entry->OnEvent.Remove(this, &PowerMeterController::PowerMeterAnimation_Event);
    if (event.name == animations.fillProgressEvent && powerMeterService) OnButtonHit(powerMeterService->Hits());
}

// Moves the bar by one level in half a second. One second of the fill clip stands for one level,
// so hit 2 drives the track time from 1 to 2.
void PowerMeterController::OnButtonHit(int hits) {
    OnProgressStartFill(hits);
    // The lambda keeps a reference of its own to the entry, and the test inside covers a meter
    // whose fill clip was not found.
    const Ref<TrackEntry> fill = fillProgressAnimation;
    Tweens::ToFloat(static_cast<float>(hits - 1), static_cast<float>(hits), 0.5f,
                    {this,
                     [fill](float time) {
                         if (fill) fill->SetTrackTime(time);
                     }})
        .SetId(this)
        .OnComplete({this, &PowerMeterController::OnProgressFillEnd});
}

// Lights the lamps of this level by groups. The bones of one group share a delay and are joined,
// so they light together; a group with delay 0.2 lights after one with delay 0.1, whatever their
// order in the list.
void PowerMeterController::OnProgressStartFill(int hits) {
    const PowerMeterAnimationState* state = StateOf(hits);
    if (state == nullptr) return;
    for (const PowerMeterLampsAnimationState& group : state->lamps) {
        Sequence sequence = Tweens::NewSequence().SetId(this);
        for (const std::string& bone : group.lightBones) {
            Sequence light = Tweens::NewSequence().SetId(this);
            light.AppendInterval(group.enableDelay);
            // bone is captured by value, because the callback outlives the loop variable.
            light.AppendCallback({this, [this, bone] {
                                      const Ref<SceneObject> holder =
                                          SceneObject::Create<RectTransform>("LampFxRoot", root);
                                      // The holder is recorded even if there is no lamp template,
                                      // so that Initialize can destroy it at the next showing.
                                      made.push_back(holder);
                                      const Ref<BoneFollower> follower = holder->AddComponent<BoneFollower>();
                                      follower->SetSkeletonAnimation(animator);
                                      // The follower needs its skeleton before it is given a bone
                                      // of that skeleton by name.
                                      follower->SetBone(bone);
                                      if (const Ref<SceneObject> lamp =
                                              CreateEffect(animations.lampLightEffectTemplate, holder->transform))
                                          lamps.push_back(lamp);
                                  }});
            sequence.Join(light);
        }
    }
}

// Runs when the bar has reached the new level. It starts the slot clip and the effect at the
// reward; the end of the slot clip then closes the hit.
void PowerMeterController::OnProgressFillEnd() {
    const int hits = powerMeterService ? powerMeterService->Hits() : 0;
    const PowerMeterAnimationState* state = StateOf(hits);
    if (state == nullptr) return;
    slotAnimation = PlayAnimation(state->slot, false, animations.slotsAnimationIndex);
    if (slotAnimation) slotAnimation->OnComplete.Add(this, &PowerMeterController::SlotAnimation_Complete);
    if (const Ref<SceneObject> reach = CreateEffect(state->rewardReachEffect, root)) {
        // The effect is a child of root but is placed in world space, at the bone of this level's
        // reward.
        reach->transform->SetPosition(animations.FindRewardElementWorldPosition(hits - 1, *animator));
        made.push_back(reach);
    }
    // The last level turns the idle sign off, starts the wires and swaps each lit lamp, from all
    // three levels, for an explosion.
    if (hits == 3) {
        if (effects && effects->idleSign) effects->idleSign->Stop(true);
        if (effects) PlayEffect(effects->wiresSign);
        for (const Ref<SceneObject>& lamp : lamps) {
            if (!lamp) continue;
            // The explosion hangs on the lamp's holder, which stays in made, so it keeps the
            // lamp's place after the lamp is destroyed.
            CreateEffect(animations.lampExplodeEffectTemplate, lamp->transform->Parent());
            Destroy(lamp.Get());
        }
        lamps.clear();
    }
    // A meter without the slot's clip goes on at once.
    if (!slotAnimation) SlotAnimation_Complete(nullptr);
}

// Last link of the chain, called by the end of the slot clip or directly with null when there is
// no clip.
void PowerMeterController::SlotAnimation_Complete(TrackEntry*) {
    // The handler and the entry are let go before the event is sent, so a listener finds the meter
    // already done with this hit.
    if (slotAnimation) slotAnimation->OnComplete.Remove(this, &PowerMeterController::SlotAnimation_Complete);
    slotAnimation = nullptr;
    if (powerMeterService && powerMeterService->MaxHits() >= powerMeterService->Hits())
        EventDispatcher::Dispatch(PowerMeterOnHitFinish{{}, powerMeterService->Hits()});
}

void PowerMeterCharacterEffects::PowerMeterCharacterEffectState::Fields(FieldVisitor& visit) {
    visit("hitEffectTemplate", hitEffectTemplate);
}

void PowerMeterCharacterEffects::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("charging", charging);
    visit("hitEffectRoot", hitEffectRoot);
    visit("godRays", godRays);
    visit("states", states);
}

// hitEffectRoot is only a parent for copies, so there is nothing to stop on it.
void PowerMeterCharacterEffects::StopAll() {
    StopEffect(charging);
    StopEffect(godRays);
}

void PowerMeterCharacterController::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("animator", animator);
    visit("effects", effects);
    visit("hitEffectTemplate", hitEffectTemplate);
}

// Offers two methods by name to animation clips, so the timing of charge and discharge lies in the
// clips. Renaming either string breaks the clips that call it.
void PowerMeterCharacterController::ClipMethods(ClipCall& call) {
    call.Offer("Charging", this, &PowerMeterCharacterController::Charging);
    call.Offer("Discharge", this, &PowerMeterCharacterController::Discharge);
}

void PowerMeterCharacterController::OnEnable() {
    Behaviour::OnEnable();
    if (effects) effects->StopAll();
    EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken =
        EventDispatcher::Subscribe<PowerMeterOnHitStart>(this, &PowerMeterCharacterController::PowerMeter_OnHitStart);
}

// Effects and tweens are ended while the object is still being disabled, before the base class
// finishes.
void PowerMeterCharacterController::OnDisable() {
    if (effects) effects->StopAll();
    Tweens::Kill(this);
    EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken = {};
    Behaviour::OnDisable();
}

// The effect for this hit is chosen before the trigger is set, so that it is in place when the
// triggered clip calls Discharge.
void PowerMeterCharacterController::PowerMeter_OnHitStart(const PowerMeterOnHitStart& notice) {
    SetHitEffect(notice.hitCount);
    if (!animator) return;
    switch (notice.hitCount) {
        case 1: animator->SetTrigger(HitLight); break;
        case 2:
            animator->SetTrigger(HitMedium);
            // Started at the second hit and not stopped by the third, so the rays go on until this
            // component is disabled or enabled again.
            if (effects) PlayEffect(effects->godRays);
            break;
        case 3: animator->SetTrigger(HitHeavy); break;
        default: break;
    }
}

// Picks the template for the coming Discharge and destroys the copy left by the hit before. A
// count without a state keeps the template already set, which may be the one from the content.
void PowerMeterCharacterController::SetHitEffect(int hits) {
    if (effects && hits >= 1 && hits <= static_cast<int>(effects->states.size()))
        hitEffectTemplate = effects->states[static_cast<std::size_t>(hits - 1)].hitEffectTemplate;
    if (hitEffect) Destroy(hitEffect.Get());
    hitEffect = nullptr;
}

void PowerMeterCharacterController::Charging() {
    if (effects) PlayEffect(effects->charging);
}

void PowerMeterCharacterController::Discharge() {
    PlayHitEffect();
}

// Makes the copy under hitEffectRoot and gives it this object's layer. If the template, the
// effects or the root is missing, the hit simply shows no effect.
void PowerMeterCharacterController::PlayHitEffect() {
    if (!hitEffectTemplate || !effects || !effects->hitEffectRoot) return;
    hitEffect = Instantiate(hitEffectTemplate.Get(), effects->hitEffectRoot);
    PowerMeterController::SetLayer(*hitEffect, sceneObject->GetLayer());
}

}  // namespace Inkvale::UiKit

void TempAnimController::Fields(Inkvale::FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("animator", animator);
}

// Like the other listeners, it drops the old subscription before making a new one.
void TempAnimController::OnEnable() {
    using namespace Inkvale;
    Behaviour::OnEnable();
    EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken = EventDispatcher::Subscribe<UiKit::PowerMeterOnHitStart>(
        this, [this](const UiKit::PowerMeterOnHitStart& notice) {
            // Indexed by hitCount - 1, so hit 1 sets HitWeak and hit 3 sets HitHard. The range
            // test below keeps other counts from reading outside the array.
            static constexpr const char* triggers[] = {"HitWeak", "HitNormal", "HitHard"};
            if (animator && notice.hitCount >= 1 && notice.hitCount <= 3)
                animator->SetTrigger(triggers[notice.hitCount - 1]);
        });
}

// Ends the subscription and empties the token, so a disabled object no longer reacts to hits.
void TempAnimController::OnDisable() {
    Inkvale::EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken = {};
    Behaviour::OnDisable();
}
