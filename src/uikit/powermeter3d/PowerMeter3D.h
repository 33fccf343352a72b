#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator/StateMachineBehaviour.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "foundation/events/IEventAggregator.h"
#include "uikit/screens/PowerMeter.h"

namespace Inkvale {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

INKVALE_ENUM(PowerMeterType, Outline = 0, NoOutline = 1);

/// What the room's screen needs beyond the power meter's settings.
class IPowerMeter3DSettings {
public:
    virtual ~IPowerMeter3DSettings() = default;
    virtual PowerMeterType GetPowerMeterType() const = 0;
    /// Where the room is made; null makes it at the top of the scene.
    virtual Transform* PowerMeterRoot() const = 0;
};

class PowerMeter3DSettings final : public PowerMeterSettings, public IPowerMeter3DSettings {
public:
    PowerMeterType GetPowerMeterType() const override { return powerMeterType; }
    Transform* PowerMeterRoot() const override { return powerMeterRoot; }

    PowerMeterType powerMeterType = PowerMeterType::Outline;
    Ref<Transform> powerMeterRoot;
};

/// Marks the animator states whose end finishes a hit.
class PowerMeterBehaviour final : public StateMachineBehaviour {
public:
    void OnStateExit(Animator* animator) override;

    /// Heard from every room alive, so only the states that end a hit may carry the behaviour.
    static inline Event<> OnAnimationEnded;
};

/// One reward's place on the meter.
struct PowerMeterSlotSettings {
    void Fields(FieldVisitor& visit);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<WorldText> text;
    Ref<SceneObject> textFrame;
    /// Scaled so that every icon shows at one size.
    Ref<Transform> imageTransform;
};

struct ParticlesSettings {
    void Fields(FieldVisitor& visit);

    Ref<ParticleSystem> effect;
    float particleDelay = 0;
};

/// A hit's trigger, and how long after the hit it is set.
struct PowerMeterAnimationSettings {
    void Fields(FieldVisitor& visit);

    std::string triggerName;
    float animationDelay = 0;
};

/// One variant of the meter: its animator, its slots and its particles for each hit.
class PowerMeterInfo final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    Animator* GetAnimator() const { return animator; }
    const std::vector<PowerMeterSlotSettings>& SlotSettings() const { return slotSettings; }
    const std::vector<ParticlesSettings>& RewardParticles() const { return rewardParticles; }

private:
    Ref<Animator> animator;
    std::vector<PowerMeterSlotSettings> slotSettings;
    std::vector<ParticlesSettings> rewardParticles;
};

struct PowerMeterSetup {
    void Fields(FieldVisitor& visit);

    PowerMeterType type = PowerMeterType::Outline;
    Ref<PowerMeterInfo> powerMeterInfo;
    Ref<SceneObject> sceneObject;
};

/// The power meter's room: one variant of the meter shows the three rewards, plays a trigger and particles for each
/// hit, and reports the hit's end when a marked animator state ends.
class PowerMeter3DController final : public Behaviour {
public:
    static constexpr auto ResetAnimatorTrigger = "Reset";
    static constexpr auto RewardsPoolSlot1 = "power_meter_1";
    static constexpr auto RewardsPoolSlot2 = "power_meter_2";
    static constexpr int SlotCount = 3;

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    virtual void Initialize(const IPowerMeterSettings& settings, std::shared_ptr<PowerMeterService> service,
                            PowerMeterType powerMeterType);
    virtual void SetRewards(const std::vector<std::shared_ptr<Reward>>& rewards);
    /// Gives every icon the same size on screen; a slot without a picture keeps its scale.
    virtual void NormalizeIcons();

    Animator* GetAnimator() const { return animator; }
    const std::vector<PowerMeterSlotSettings>& SlotSettings() const { return slotSettings; }

    std::vector<std::shared_ptr<Reward>> Rewards;

private:
    void OnEnable() override;
    void OnDisable() override;
    virtual void PowerMeter_OnHitStart(const PowerMeterOnHitStart& notice);
    virtual void SlotAnimation_Complete();

    std::vector<PowerMeterSetup> powerMeterSettings;
    std::vector<PowerMeterAnimationSettings> animationSettings;
    float textureSize = 256;
    std::vector<float> scaleCoefficient;
    std::shared_ptr<PowerMeterService> powerMeterService;
    ISubscriptionToken onHitStartToken;
    Ref<Animator> animator;
    std::vector<PowerMeterSlotSettings> slotSettings;
    std::vector<ParticlesSettings> rewardParticles;
};

/// The power meter in its room: the screen holds the buttons and the counter, and is see-through in the middle, where
/// the room's own camera draws beneath it.
class PowerMeter3DScreen final : public PowerMeterScreenBase {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    PowerMeter3DController* Controller() const { return powerMeterController; }
    SceneObject* Room() const { return powerMeterRoom; }

protected:
    void OnDisable() override;

private:
    std::shared_ptr<Reward> GetRewardItem(int index) override;

    Ref<SceneObject> powerMeterRoomTemplate;
    Ref<SceneObject> powerMeterRoom;
    std::shared_ptr<const IPowerMeter3DSettings> powerMeter3DSettings;
    Ref<PowerMeter3DController> powerMeterController;
};

}  // namespace Inkvale::UiKit
