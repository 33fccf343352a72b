#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Inkvale {

/// Raises `OnClick` when a finger that came down on it lifts on it.
class Button : public Selectable, public ISubmitHandler {
public:
    /// Clicks it from code, if a finger could use it. `OnClick.Raise()` does so regardless.
    void Click() {
        if (CanBeUsed()) OnClick.Raise();
    }

    void OnPointerClick(const PointerEventData& pointer) override { Click(); }
    void OnSubmit() override { Click(); }

    Event<> OnClick;
};

}  // namespace Inkvale
