#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Button;

/// Four buttons for trying notifications on a device.
class DemoNotificationController final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> inMinuteButton;
    Ref<Button> inHourButton;
    Ref<Button> dailyButton;
    Ref<Button> clearButton;
};

}  // namespace Inkvale
