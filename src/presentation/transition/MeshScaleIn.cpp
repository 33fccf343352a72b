/*
 * Resets the view and then shows it; `ended` travels as the show-end callback, so it runs when the
 * cover is complete.
 */
#include "presentation/transition/MeshScaleIn.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/views/AnimatorView.h"

namespace Inkvale {

void MeshScaleIn::Run(Callback<> ended) {
    if (!view) {
        CustomDebug::Log("View in null");
        return ended();
    }
    // An uncovering still under way is finished here, so its own `ended` runs before the new cover
    // starts.
    view->HideImmediately();
    view->Show(ended);
}

}  // namespace Inkvale
