#pragma once

#include "engine/base/Ref.h"
#include "presentation/transition/IAction.h"

namespace Inkvale {

class AnimatorView;

/// One half of a transition, played on the view that both halves share. Without a view it ends at once.
class MeshScale : public IAction {
public:
    explicit MeshScale(AnimatorView* transitionView);

protected:
    Ref<AnimatorView> view;
};

}  // namespace Inkvale
