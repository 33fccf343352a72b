#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale {

/// Keeps the scroll list above it from scrolling while the finger rests on this object.
class ScrollLocker final : public Behaviour, public IHoverHandler {
private:
    void Start() override;
    void OnPointerEnter(const PointerEventData&) override { AllowDragging(false); }
    void OnPointerExit(const PointerEventData&) override { AllowDragging(true); }
    void AllowDragging(bool isAllowed);

    Ref<Component> dragHandler;
};

}  // namespace Inkvale
