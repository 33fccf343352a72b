#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class Toggle;

/// Keeps at most one of the toggles that name it switched on.
class ToggleGroup final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    /// Null when none is on.
    Toggle* ActiveToggle() const;

    /// Whether a tap can switch off the one that is on.
    bool allowsSwitchOff = false;

private:
    friend class Toggle;

    void Choose(Toggle& toggle);

    Ref<Toggle> active;
};

}  // namespace Inkvale
