#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class UiHudTop;

/// The field through which a screen reaches its HUD: `"uiHudTopSelector": { "uiHudTop": "Hud" }`.
class UiHudTopSelector {
public:
    void Fields(FieldVisitor& visit);

    const Ref<UiHudTop>& ActualUiHudTop() const { return uiHudTop; }
    void ShowActualUiHudTop() const;

private:
    Ref<UiHudTop> uiHudTop;
};

}  // namespace Inkvale
