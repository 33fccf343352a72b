/*
 * Hides the shared view with `ended` as its hide-end callback, or calls `ended` directly without
 * one.
 */
#include "presentation/transition/MeshScaleOut.h"

#include "presentation/views/AnimatorView.h"

namespace Inkvale {

void MeshScaleOut::Run(Callback<> ended) {
    if (!view) return ended();
    view->Hide(ended);
}

}  // namespace Inkvale
