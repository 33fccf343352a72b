/*
 * Enrols the component in the layout pass while it is enabled.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/layout/UiLayout.h"

namespace Inkvale {

void LayoutController::OnEnable() {
    // Remembered results may be stale by now.
    ForgetLayout();
    UiLayout::Get().Add(*this);
}

void LayoutController::OnDisable() {
    UiLayout::Get().Remove(*this);
}

}  // namespace Inkvale
