#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

INKVALE_ENUM(ViewType, None = 0, Screen = 1, Popup = 2, TransitionView = 3);

/// What the `ViewManager` needs of a view to give it its place in the draw order.
class IView {
public:
    virtual ~IView() = default;

    virtual ViewType Type() const = 0;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int value) = 0;
    virtual float ZPosition() const = 0;
    virtual void SetZPosition(float value) = 0;
    /// Applies the order to what the view draws.
    virtual void SetVisualOrderSettings() = 0;
    virtual void ResetVisualOrderSettings() = 0;
};

}  // namespace Inkvale
