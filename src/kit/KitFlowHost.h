#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Inkvale {
class InitializationQueueConfiguration;
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {
class DefaultContentDatabase;
class FlowSequencer;
class ProgressMapDataDelegate;
class RewardsPool;
}  // namespace Inkvale::UiKit

namespace Inkvale {

/// Runs the UI kit's reference flow on its own, on the game's engine, platform and simulated ads. It is the only
/// thing of the kit's scene that knows the game's start-up.
class KitFlowHost final : public Behaviour {
public:
    static constexpr auto Scene = "templates/uikit/flow/KitFlowScene";
    /// When it holds "Outline" or "NoOutline", the power meter shows in its room, with that meter.
    static constexpr auto PowerMeterRoomKey = "dev_power_meter_room";
    /// What a new save starts with: enough for the builder's first few items.
    static constexpr int StartingCoins = 500;

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    UiKit::FlowSequencer& Sequencer() const { return *sequencer; }

private:
    void Start() override;
    /// The one place where the flow's states get their settings and callbacks, or are passed by.
    void ConfigureStates();
    void PassBy(std::string_view stateAlias, std::string_view missing, bool keepsGoing);
    void ConfigurePowerMeter();
    void ConfigureRoulette();
    void ConfigureResult();

    Ref<SceneObject> uiManagerTemplate;
    /// The framework's services that the kit's loader starts, beside the kit's own, which the host adds to them.
    Ref<InitializationQueueConfiguration> startUpQueue;
    Ref<SceneObject> builderServiceTemplate;
    Ref<UiKit::ProgressMapDataDelegate> progressMap;
    Ref<UiKit::DefaultContentDatabase> contentDatabase;
    Ref<UiKit::RewardsPool> rewardsPool;
    Ref<Sprite> coinIcon;
    std::shared_ptr<UiKit::FlowSequencer> sequencer;
};

}  // namespace Inkvale
