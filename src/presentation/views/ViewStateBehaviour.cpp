/*
 * Runs the view animator check only on an animator that answers the show-end method.
 */
#include "presentation/views/ViewStateBehaviour.h"

#include "presentation/views/ViewAnimatorCheck.h"

namespace Inkvale {

void ViewStateBehaviour::CheckContent(const Animator& source, const AnimatorState&) const {
    if (source.IsAnswered(showEndMethod)) CheckViewAnimator(&source);
}

}  // namespace Inkvale
