#pragma once

#include "engine/base/Rect.h"

namespace Inkvale {

class RectTransform;
struct PointerEventData;

/// A button in a list that a `ScrollRectButtonsHolder` serves. It tells from each notice whether it is meant.
class IScrollButton {
public:
    virtual ~IScrollButton() = default;

    virtual RectTransform* ButtonRectTransform() const = 0;
    virtual Rect GetButtonWorldRect(Vector2 scale) const = 0;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
    virtual void OnShouldClick(const PointerEventData& eventData) = 0;
};

}  // namespace Inkvale
