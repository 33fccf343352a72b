#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class AnimatorView;
class Transform;

/// Makes the transition view from the content catalogue.
class TransitionViewCreator {
public:
    explicit TransitionViewCreator(Transform* root);

    void Create();
    /// Null before `Create`, and when the catalogue has no template.
    AnimatorView* CreatedObject() const { return createdObject; }

private:
    Ref<Transform> root;
    Ref<AnimatorView> createdObject;
};

}  // namespace Inkvale
