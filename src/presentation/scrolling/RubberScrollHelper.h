#pragma once

#include "presentation/scrolling/BaseScrollHelper.h"
#include "presentation/scrolling/RubberScrollRect.h"

namespace Inkvale {

/// The scroll helper of a `RubberScrollRect`, which may be lower than its screen.
class RubberScrollHelper final : public BaseScrollHelper {
public:
    using BaseScrollHelper::BaseScrollHelper;
    using BaseScrollHelper::Scroll;

private:
    float VisibleHeight() const override { return scrollRect->GetRectTransform().Height(); }
};

}  // namespace Inkvale
