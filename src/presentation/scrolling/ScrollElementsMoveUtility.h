#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"

namespace Inkvale {

class LayoutElement;
class Transform;

/// Moves one element of a vertical list to another place, while its gap closes and the new one opens.
class ScrollElementsMoveUtility final : public Object, public IInitializable, public IDeinitializable {
public:
    ScrollElementsMoveUtility(VectorAnimation animation, FactorAnimation factorAnimation)
        : animation(std::move(animation)), factorAnimation(std::move(factorAnimation)) {}

    void Initialize() override {}
    /// A move cut short puts its element back into the list, without its callback: lists reuse their elements.
    void Deinitialize() override;

    /// The element needs a preferred height. A move that is under way is completed first.
    void MoveLayoutElement(Transform* content, LayoutElement* targetLayoutElement, int targetSiblingIndex,
                           Callback<Vector3> onMoving = nullptr, Callback<> callback = nullptr);

private:
    struct Move {
        Ref<LayoutElement> element;
        Ref<LayoutElement> closingGap;
        Ref<LayoutElement> openingGap;
        int siblingIndex;
        float height;
        /// To a lower index.
        bool isDownMove;
        Callback<Vector3> onMoving;
        Callback<> callback;
    };

    Ref<LayoutElement> CreatePlaceHolder(Transform* content, float height, int siblingIndex);
    void Play(const Move& move);
    void Finish(const Move& move);

    VectorAnimation animation;
    FactorAnimation factorAnimation;
    std::vector<Ref<LayoutElement>> placeHoldersElements;
    /// The element out of the layout while it travels.
    Ref<LayoutElement> moving;
};

}  // namespace Inkvale
