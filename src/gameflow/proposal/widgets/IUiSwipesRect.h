#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class RectTransform;

/// A page of a row of widgets that is swiped through.
class IUiSwipesRect {
public:
    virtual ~IUiSwipesRect() = default;
    virtual Ref<RectTransform> SwipeRect() const = 0;
    /// The part that shrinks while the page is not in front.
    virtual Ref<RectTransform> ScalableSwipeRect() const = 0;
    virtual void SetButtonsEnabled(bool isEnabled) = 0;
};

}  // namespace Inkvale
