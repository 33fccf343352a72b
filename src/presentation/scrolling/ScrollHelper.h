#pragma once

#include "presentation/scrolling/BaseScrollHelper.h"

namespace Inkvale {

/// The scroll helper of a plain scroll view that fills its screen. Its tweens have the helper as their id.
class ScrollHelper final : public BaseScrollHelper {
public:
    using BaseScrollHelper::BaseScrollHelper;

    void Scroll(Vector3 beginPosition, Vector3 endPosition, VectorAnimation& animation, Callback<> callback = nullptr) {
        BaseScrollHelper::Scroll(beginPosition, endPosition, animation, this, std::move(callback));
    }

private:
    float VisibleHeight() const override { return mainCanvasHeight; }
};

}  // namespace Inkvale
