/*
 * Turns pointer events into scale changes: pressing uses the down settings, while lifting and
 * leaving share the up settings, and all of them go through ScaleTo.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale::UiKit {

/// Scales its object under the finger, and back when that lifts or leaves.
class ButtonScaleBehaviour final : public Component, public IPressHandler, public IHoverHandler {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void OnPointerDown(const PointerEventData&) override {
        ScaleTo(pointerDownScale, pointerDownDuration, pointerDownEase);
    }
    void OnPointerUp(const PointerEventData&) override { ScaleTo(pointerUpScale, pointerUpDuration, pointerUpEase); }
    // No press is remembered, so a pointer that leaves without having pressed also plays the up
    // scaling.
    void OnPointerExit(const PointerEventData& pointer) override { OnPointerUp(pointer); }
    void ScaleTo(Vector2 scale, float duration, Ease ease);

    Ease pointerDownEase = Ease::OutSine;
    float pointerDownDuration = 0.0f;
    // Both scales default to 1, so an unconfigured button keeps normal size.
    Vector2 pointerDownScale{1.0f};
    Ease pointerUpEase = Ease::OutElastic;
    float pointerUpDuration = 0.0f;
    Vector2 pointerUpScale{1.0f};
};

}  // namespace Inkvale::UiKit
