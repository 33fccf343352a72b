#pragma once

#include "engine/ui/controls/Button.h"

namespace Inkvale {

/// A button whose look answers only presses: not hovering, selection or being enabled.
class AnimatedButton final : public Button {
public:
    void OnPointerEnter(const PointerEventData& pointer) override {}
    void OnPointerExit(const PointerEventData& pointer) override {}
    void OnSelect() override {}
    void OnDeselect() override {}

private:
    void OnEnable() override {}
};

}  // namespace Inkvale
