#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"

namespace Inkvale {

class CanvasGroup;
class LayoutElement;

/// Flies an element of a list into its place while it fades in.
class ShowAndMoveElementsHelper final : public Object, public IInitializable, public IDeinitializable {
public:
    ShowAndMoveElementsHelper(VectorAnimation animation, FactorAnimation factorAnimation)
        : animation(std::move(animation)), factorAnimation(std::move(factorAnimation)) {}

    void Initialize() override {}
    void Deinitialize() override;

    /// Between two anchored positions, from the next frame on. A move that is under way is completed first.
    void MoveLayoutElement(Vector2 startPosition, Vector2 finishPosition, LayoutElement* targetLayoutElement,
                           CanvasGroup* canvasGroup, Callback<> callback = nullptr);

private:
    VectorAnimation animation;
    FactorAnimation factorAnimation;
};

}  // namespace Inkvale
