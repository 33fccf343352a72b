/*
 * Shows a power meter in a room of its own and ties its animations to the hits. At each showing
 * the screen makes a fresh service and a fresh room from the template, then hands the room's
 * controller the settings, the service and the wanted type. The controller picks the matching
 * variant, builds the rewards and fills the slots. A hit-start event then sets a trigger and plays
 * particles after their delays, and the exit of a marked animator state comes back through a
 * static event and goes out as a hit-finish event. Initialize must run before the first hit,
 * because the animator and particles in use come from it.
 */
#include "uikit/powermeter3d/PowerMeter3D.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/events/EventDispatcher.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/RewardedVideoButtons.h"

namespace Inkvale::UiKit {

// The event carries no animator, so a listener can't tell whose state has ended.
void PowerMeterBehaviour::OnStateExit(Animator* animator) {
    StateMachineBehaviour::OnStateExit(animator);
    OnAnimationEnded.Raise();
}

void PowerMeterSlotSettings::Fields(FieldVisitor& visit) {
    visit("spriteRenderer", spriteRenderer);
    visit("text", text);
    visit("textFrame", textFrame);
    visit("imageTransform", imageTransform);
}

void ParticlesSettings::Fields(FieldVisitor& visit) {
    visit("effect", effect);
    visit("particleDelay", particleDelay);
}

void PowerMeterAnimationSettings::Fields(FieldVisitor& visit) {
    visit("triggerName", triggerName);
    visit("animationDelay", animationDelay);
}

void PowerMeterInfo::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("animator", animator);
    visit("slotSettings", slotSettings);
    visit("rewardParticles", rewardParticles);
}

void PowerMeterSetup::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("powerMeterInfo", powerMeterInfo);
    visit("sceneObject", sceneObject);
}

// The service, the token and the chosen animator, slots and particles are not visited: they are
// filled while the room runs.
void PowerMeter3DController::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("powerMeterSettings", powerMeterSettings);
    visit("animationSettings", animationSettings);
    visit("textureSize", textureSize);
    visit("scaleCoefficient", scaleCoefficient);
}

void PowerMeter3DController::CheckContent() {
    if (powerMeterSettings.empty()) throw ContentError("the room needs a variant of the meter");
    if (animationSettings.size() < SlotCount) throw ContentError("the room needs a trigger for each of its three hits");
    if (scaleCoefficient.size() < SlotCount) throw ContentError("the room needs a scale for each of its three slots");
    for (const PowerMeterSetup& setup : powerMeterSettings) {
        // This test comes before those on the slots and particles because they go through
        // powerMeterInfo, which may be null until here.
        if (!setup.powerMeterInfo || !setup.sceneObject || !setup.powerMeterInfo->GetAnimator())
            throw ContentError("each variant of the room needs its object, its info and that info's animator");
        if (setup.powerMeterInfo->SlotSettings().size() < SlotCount)
            throw ContentError("each variant of the room needs three slots");
        // Just the number of entries is checked; an entry without an effect passes and is stepped
        // over when it would play.
        if (setup.powerMeterInfo->RewardParticles().size() < SlotCount)
            throw ContentError("each variant of the room needs particles for each of its three hits");
        for (const PowerMeterSlotSettings& slot : setup.powerMeterInfo->SlotSettings()) {
            if (!slot.spriteRenderer || !slot.text || !slot.textFrame || !slot.imageTransform)
                throw ContentError(
                    "each slot needs its sprite renderer, its text, its text frame and its image transform");
        }
    }
    // Solids test depth and nothing else does: what is to show among them must be drawn after the last of them.
    using SortKey = std::pair<SortingLayer, int>;
    // The flags tell whether a key has been found yet, since the two keys have no starting value
    // that could mean none.
    bool hasSolid = false, hasOther = false;
    SortKey lastSolid, firstOther;
    // Inactive objects are included so that variants not being shown are checked as well.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // A gradient background counts on neither side, so it may sort before the solids.
        if (dynamic_cast<const GradientBackground*>(renderer.Get()) != nullptr) continue;
        // Pairs compare by layer first and by order within a layer second.
        const SortKey key{renderer->sortingLayer, renderer->sortingOrder};
        const Material* material = renderer->SharedMaterial();
        // A renderer without a material falls to the other side and must sort after the solids
        // too.
        if (material != nullptr && material->shader == Shader::Solid) {
            if (!hasSolid || key > lastSolid) lastSolid = key;
            hasSolid = true;
        } else {
            if (!hasOther || key < firstOther) firstOther = key;
            hasOther = true;
        }
    }
    // Equal keys are refused as well. Within one layer, if the last solid has order 5, a text of
    // order 5 throws and one of order 6 passes.
    if (hasSolid && hasOther && firstOther <= lastSolid)
        throw ContentError("the room's sprites, texts and particles must sort after all of its solid meshes");
}

// Picks the variant for the type and resets it for a new round. The settings are read during the
// call to build the rewards and are not kept, while the service is held for the later hit reports.
void PowerMeter3DController::Initialize(const IPowerMeterSettings& settings, std::shared_ptr<PowerMeterService> service,
                                        PowerMeterType powerMeterType) {
    powerMeterService = std::move(service);
    Rewards = BuildPowerMeterRewards(settings);
    // Variants of another type are switched off here, so the chosen one is active before its
    // animator gets the reset trigger.
    for (const PowerMeterSetup& setup : powerMeterSettings)
        if (setup.sceneObject) setup.sceneObject->SetActive(setup.type == powerMeterType);

    // The first variant of the type wins if several share it.
    const auto chosen = std::ranges::find(powerMeterSettings, powerMeterType, &PowerMeterSetup::type);
    if (chosen == powerMeterSettings.end() || !chosen->powerMeterInfo) {
        CustomDebug::LogErrorFormat("[PowerMeter3D] The room has no meter of type {0}", EnumName(powerMeterType));
        // Dropping what an earlier call chose makes later hits play nothing. Rewards stays filled,
        // so the screen can still look rewards up by index.
        animator = nullptr;
        slotSettings.clear();
        rewardParticles.clear();
        return;
    }
    animator = chosen->powerMeterInfo->GetAnimator();
    slotSettings = chosen->powerMeterInfo->SlotSettings();
    rewardParticles = chosen->powerMeterInfo->RewardParticles();

    if (animator) animator->SetTrigger(ResetAnimatorTrigger);
    // Clears particles left over from an earlier round.
    for (const ParticlesSettings& particles : rewardParticles)
        if (particles.effect) particles.effect->Clear(true);
    SetRewards(Rewards);
}

// Reward i goes to slot i. Slots past the last reward keep what they showed, and rewards past the
// last slot are dropped after one logged error.
void PowerMeter3DController::SetRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i >= slotSettings.size()) {
            CustomDebug::LogErrorFormat("[PowerMeter3D] The meter has no slot for reward {0}", i);
            break;
        }
        const PowerMeterSlotSettings& slot = slotSettings[i];
        // A null reward empties its slot: no picture, no text and a hidden frame.
        const Reward* reward = rewards[i].get();
        if (slot.spriteRenderer) slot.spriteRenderer->sprite = reward ? reward->Icon.Get() : nullptr;
        if (slot.text) slot.text->SetText(reward ? fmt::format("{}", reward->Amount) : std::string());
        // The frame belongs to currency rewards; for other types the amount is shown without it.
        if (slot.textFrame) slot.textFrame->SetActive(reward && reward->Type == RewardType::Currency);
    }
    // Must follow the loop, because the scales are worked out from the sprites just set.
    NormalizeIcons();
}

// The longer side sets the scale, so wide and tall pictures fit the same box. With a textureSize
// of 256, a 512 by 128 sprite and a coefficient of 1.2 give 256 / 512 * 1.2 = 0.6.
void PowerMeter3DController::NormalizeIcons() {
    for (std::size_t i = 0; i < slotSettings.size(); ++i) {
        const PowerMeterSlotSettings& slot = slotSettings[i];
        const Sprite* sprite = slot.spriteRenderer ? slot.spriteRenderer->sprite.Get() : nullptr;
        if (sprite == nullptr || !slot.imageTransform) continue;
        const Vector2 pixels = sprite->PixelSize();
        const float longer = std::max(pixels.x, pixels.y);
        // A picture of no size has nothing to scale by.
        if (!(longer > 0)) continue;
        // A slot without a coefficient of its own counts as 1.
        const float coefficient = i < scaleCoefficient.size() ? scaleCoefficient[i] : 1.f;
        slot.imageTransform->SetLocalScale(textureSize / longer * coefficient);
    }
}

void PowerMeter3DController::OnEnable() {
    Behaviour::OnEnable();
    // Both subscriptions are dropped before they are made, so a repeated enable doesn't leave the
    // controller hearing one hit twice.
    EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken =
        EventDispatcher::Subscribe<PowerMeterOnHitStart>(this, &PowerMeter3DController::PowerMeter_OnHitStart);
    PowerMeterBehaviour::OnAnimationEnded.Remove(this, &PowerMeter3DController::SlotAnimation_Complete);
    PowerMeterBehaviour::OnAnimationEnded.Add(this, &PowerMeter3DController::SlotAnimation_Complete);
}

void PowerMeter3DController::OnDisable() {
    EventDispatcher::Unsubscribe(onHitStartToken);
    onHitStartToken = {};
    PowerMeterBehaviour::OnAnimationEnded.Remove(this, &PowerMeter3DController::SlotAnimation_Complete);
    Tweens::Kill(this);
    Behaviour::OnDisable();
}

// hitCount starts at 1, so hit 1 uses entry 0 of both lists, and a count of 0 or less is ignored.
// Each list has its own bound: a hit with a trigger but no particles still plays its trigger.
void PowerMeter3DController::PowerMeter_OnHitStart(const PowerMeterOnHitStart& notice) {
    const int index = notice.hitCount - 1;
    if (index < 0) return;
    // Both run on real time and are not the room's own, so they go on while it is disabled.
    if (index < static_cast<int>(animationSettings.size())) {
        const PowerMeterAnimationSettings& hit = animationSettings[static_cast<std::size_t>(index)];
        // The calls hold copies, not this controller's members, so a later Initialize that picks
        // another variant doesn't redirect a hit already under way.
        const Ref<Animator> target = animator;
        const std::string trigger = hit.triggerName;
        Tweens::DelayedCall(hit.animationDelay, {this, [target, trigger] {
                                                     if (target) target->SetTrigger(trigger);
                                                 }});
    }
    if (index < static_cast<int>(rewardParticles.size())) {
        const ParticlesSettings& particles = rewardParticles[static_cast<std::size_t>(index)];
        const Ref<ParticleSystem> effect = particles.effect;
        Tweens::DelayedCall(particles.particleDelay, {this, [effect] {
                                                          if (effect) effect->Play(true);
                                                      }});
    }
}

// Reports while the hits made are within the maximum: with a maximum of 3, hit 3 is still reported
// and a count of 4 is not. Without a service, as before Initialize, the exit is ignored.
void PowerMeter3DController::SlotAnimation_Complete() {
    if (powerMeterService && powerMeterService->MaxHits() >= powerMeterService->Hits())
        EventDispatcher::Dispatch(PowerMeterOnHitFinish{{}, powerMeterService->Hits()});
}

void PowerMeter3DScreen::Fields(FieldVisitor& visit) {
    PowerMeterScreenBase::Fields(visit);
    visit("powerMeterRoomTemplate", powerMeterRoomTemplate);
}

// Finds a template without the controller when content is checked, ahead of any showing.
void PowerMeter3DScreen::CheckContent() {
    PowerMeterScreenBase::CheckContent();
    if (!powerMeterRoomTemplate || !powerMeterRoomTemplate->GetComponent<PowerMeter3DController>())
        throw ContentError("the power meter needs a \"powerMeterRoomTemplate\" with a PowerMeter3DController");
}

void PowerMeter3DScreen::Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) {
    PowerMeterScreenBase::Initialize(settings, stateEvents);
    // Another view of the same settings object, sharing its ownership. The cast gives null for
    // settings of another kind, which the next line refuses.
    powerMeter3DSettings = std::dynamic_pointer_cast<const IPowerMeter3DSettings>(powerMeterSettings);
    if (!powerMeter3DSettings) throw std::invalid_argument("The power meter's room needs IPowerMeter3DSettings");
    moneyCounter->Initialize(powerMeterSettings->GetMoney());
    superHitRewardedButton->Initialize(powerMeterSettings->Placement());
    megaHitRewardedButton->Initialize(powerMeterSettings->Placement());
    // The screen and the controller share this one service, so it must be made before the
    // controller's Initialize below.
    powerMeterService = Make<PowerMeterService>();
    UpdateUi(0);

    // A room left by an earlier showing goes first.
    if (powerMeterRoom) Destroy(powerMeterRoom.Get());
    powerMeterRoom = nullptr;
    powerMeterController = nullptr;
    powerMeterRoom = Instantiate(powerMeterRoomTemplate.Get(), powerMeter3DSettings->PowerMeterRoot());
    powerMeterController = powerMeterRoom->GetComponent<PowerMeter3DController>();
    if (!powerMeterController) throw ContentError("the power meter's room needs a PowerMeter3DController");
    powerMeterController->Initialize(*powerMeterSettings, powerMeterService, powerMeter3DSettings->GetPowerMeterType());
}

// The room goes with the screen, and enabling the screen again doesn't bring it back: that takes
// another Initialize. Until then GetRewardItem answers null.
void PowerMeter3DScreen::OnDisable() {
    PowerMeterScreenBase::OnDisable();
    if (powerMeterRoom) Destroy(powerMeterRoom.Get());
    powerMeterRoom = nullptr;
    powerMeterController = nullptr;
}

std::shared_ptr<Reward> PowerMeter3DScreen::GetRewardItem(int index) {
    if (!powerMeterController) return nullptr;
    const auto& rewards = powerMeterController->Rewards;
    // The range is tested on the signed index, before the cast would turn a negative one into a
    // huge position. With three rewards, 0 to 2 are valid and 3 gives null.
    if (index < 0 || index >= static_cast<int>(rewards.size())) return nullptr;
    return rewards[static_cast<std::size_t>(index)];
}

}  // namespace Inkvale::UiKit
