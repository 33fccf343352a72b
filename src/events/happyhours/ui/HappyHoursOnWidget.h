#pragma once

#include "engine/base/Object.h"
#include "gameflow/proposal/widgets/IWidgetInnerEvent.h"

namespace Inkvale {

class LiveOpsEventController;
class UiLiveOpsEvent;

/// Happy hours on the widget of the event that they belong to: the widget's badges, whose component is a
/// `UiLiveOpsEvent` (an object without one is passed by), and the widget's clock.
class HappyHoursOnWidget final : public Object, public IWidgetInnerEvent {
public:
    explicit HappyHoursOnWidget(LiveOpsEventController* controller) : controller(controller) {}

    /// None without the happy hours.
    static std::shared_ptr<IWidgetInnerEvent> For(LiveOpsEventController* controller);

    void Initialize(const std::vector<Ref<SceneObject>>& badgeObjects) override;
    void Deinitialize() override;
    Event<>& Started() override;
    bool CanForcePropose() const override;
    std::string TimerSkin() const override;
    void ForcePropose() override;

private:
    Ref<LiveOpsEventController> controller;
    std::vector<Ref<UiLiveOpsEvent>> badges;
};

}  // namespace Inkvale
