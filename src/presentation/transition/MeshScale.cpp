/*
 * Holds the shared view in a `Ref`, which the halves test before playing.
 */
#include "presentation/transition/MeshScale.h"

#include "presentation/views/AnimatorView.h"

namespace Inkvale {

MeshScale::MeshScale(AnimatorView* transitionView) : view(transitionView) {}

}  // namespace Inkvale
