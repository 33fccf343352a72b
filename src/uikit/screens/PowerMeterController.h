#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layer.h"
#include "foundation/events/IEventAggregator.h"
#include "uikit/screens/PowerMeter.h"

namespace Inkvale {
class Animator;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class TrackEntry;
class UiText;
struct SkeletonEvent;
}  // namespace Inkvale

namespace Inkvale::UiKit {

struct PowerMeterLampsAnimationState {
    void Fields(FieldVisitor& visit);

    std::vector<std::string> lightBones;
    float enableDelay = 0;
};

/// What one hit level plays.
struct PowerMeterAnimationState {
    void Fields(FieldVisitor& visit);

    std::string hit;
    std::string slot;
    std::string rewardBone;
    float delay = 1;
    std::vector<PowerMeterLampsAnimationState> lamps;
    Ref<SceneObject> rewardReachEffect;
};

/// The meter's clip, event, bone and effect names.
struct PowerMeterAnimations {
    void Fields(FieldVisitor& visit);
    /// Where the reward of that level appears: the skeleton's origin without such a bone.
    Vector3 FindRewardElementWorldPosition(int index, SkeletonGraphic& skeletonAnimation) const;

    int powerMeterAnimationIndex = 0;
    int fillAnimationIndex = 1;
    std::string fillProgress;
    std::string fillProgressEvent;
    int slotsAnimationIndex = 2;
    std::vector<PowerMeterAnimationState> states;
    Ref<SceneObject> lampLightEffectTemplate;
    Ref<SceneObject> lampExplodeEffectTemplate;
};

/// The meter's idle and finale effects.
class PowerMeterEffects final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    virtual void StopAll();

    Ref<ParticleSystem> idleFrame;
    Ref<ParticleSystem> idleSign;
    Ref<ParticleSystem> wiresSign;
};

/// Shows the reward of one level on the meter.
class PowerMeterRewardSlot final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    virtual void Initialize(const std::shared_ptr<Reward>& currentRewardItem);
    virtual void SetAttachmentEnabled(bool enabled);
    const std::shared_ptr<Reward>& RewardItem() const { return rewardItem; }

private:
    Ref<Image> image;
    Ref<UiText> rewardText;
    Ref<SkeletonGraphic> powerMeterAnimator;
    std::string textSlotName;
    std::string textAttachmentName;
    std::shared_ptr<Reward> rewardItem;
};

/// The flat meter: each hit plays its clip, fills the meter to its level with lamps along the way, and then its
/// slot's clip; the third explodes the lamps.
class PowerMeterController final : public Behaviour {
public:
    static constexpr auto RewardsPoolSlot1 = "power_meter_1";
    static constexpr auto RewardsPoolSlot2 = "power_meter_2";

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    virtual void Initialize(const IPowerMeterSettings& settings, std::shared_ptr<PowerMeterService> service);
    /// Logs an unknown name and gives null.
    virtual TrackEntry* PlayAnimation(const std::string& animationName, bool isLoop, int animationIndex);
    static void SetLayer(SceneObject& object, Layer layer);

    const PowerMeterAnimations& Animations() const { return animations; }
    TrackEntry* FillProgressAnimation() const;
    std::size_t LitLamps() const { return lamps.size(); }

    std::vector<std::shared_ptr<Reward>> Rewards;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PowerMeter_OnHitStart(const PowerMeterOnHitStart& notice);
    void PowerMeterAnimation_Event(TrackEntry* entry, const SkeletonEvent& event);
    void OnButtonHit(int hits);
    void OnProgressStartFill(int hits);
    void OnProgressFillEnd();
    void SlotAnimation_Complete(TrackEntry* entry);
    const PowerMeterAnimationState* StateOf(int hits) const;
    Ref<SceneObject> CreateEffect(SceneObject* original, Transform* parent);

    Ref<Transform> root;
    Ref<SkeletonGraphic> animator;
    PowerMeterAnimations animations;
    std::vector<Ref<PowerMeterRewardSlot>> slots;
    std::shared_ptr<PowerMeterService> powerMeterService;
    Ref<PowerMeterEffects> effects;
    Ref<TrackEntry> powerMeterAnimation;
    Ref<TrackEntry> fillProgressAnimation;
    Ref<TrackEntry> slotAnimation;
    ISubscriptionToken onHitStartToken;
    std::vector<Ref<SceneObject>> lamps;
    /// What the meter made in a showing, which the next showing clears away.
    std::vector<Ref<SceneObject>> made;
};

/// A character that hits the meter at each hit.
class PowerMeterCharacterEffects final : public Behaviour {
public:
    struct PowerMeterCharacterEffectState {
        void Fields(FieldVisitor& visit);
        Ref<SceneObject> hitEffectTemplate;
    };

    void Fields(FieldVisitor& visit) override;
    virtual void StopAll();

    Ref<ParticleSystem> charging;
    Ref<Transform> hitEffectRoot;
    Ref<ParticleSystem> godRays;
    std::vector<PowerMeterCharacterEffectState> states;
};

class PowerMeterCharacterController final : public Behaviour, public IClipEventReceiver {
public:
    static constexpr auto HitLight = "HitLight";
    static constexpr auto HitMedium = "HitMedium";
    static constexpr auto HitHeavy = "HitHeavy";

    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;
    /// Called by the character's clips.
    virtual void Charging();
    virtual void Discharge();

private:
    void OnEnable() override;
    void OnDisable() override;
    void PowerMeter_OnHitStart(const PowerMeterOnHitStart& notice);
    void SetHitEffect(int hits);
    void PlayHitEffect();

    Ref<Animator> animator;
    Ref<PowerMeterCharacterEffects> effects;
    Ref<SceneObject> hitEffectTemplate;
    Ref<SceneObject> hitEffect;
    ISubscriptionToken onHitStartToken;
};

}  // namespace Inkvale::UiKit

/// A plain animated hitter: it takes one trigger for each hit.
class TempAnimController final : public Inkvale::Behaviour {
public:
    void Fields(Inkvale::FieldVisitor& visit) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Inkvale::Ref<Inkvale::Animator> animator;
    Inkvale::ISubscriptionToken onHitStartToken;
};
