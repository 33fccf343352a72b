/*
 * Puts an element at its start position outside the layout, then fades it in and moves it to its
 * finish position at the same time. The animations start in a delayed call, and the end of the
 * movement returns the element to the layout. Tweens and delayed call are keyed by this object,
 * which lets `Deinitialize` stop both.
 */
#include "presentation/scrolling/ShowAndMoveElementsHelper.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

void ShowAndMoveElementsHelper::Deinitialize() {
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void ShowAndMoveElementsHelper::MoveLayoutElement(Vector2 startPosition, Vector2 finishPosition,
                                                  LayoutElement* targetLayoutElement, CanvasGroup* canvasGroup,
                                                  Callback<> callback) {
    Tweens::Complete(this);
    LayoutElement* element = targetLayoutElement;
    // While it is ignored, the layout does not overwrite the positions set here.
    element->ignoreLayout = true;
    element->GetRectTransform().SetAnchoredPosition(startPosition);

    const Callback<float> fade(canvasGroup, [canvasGroup](float alpha) { canvasGroup->alpha = alpha; });
    const Callback<Vector3> step(element,
                                 [element](Vector3 at) { element->GetRectTransform().SetAnchoredPosition(at); });
    // The index is captured now, not at the end, so the element returns to the place it had when
    // the move was requested.
    const Callback<> finish(element, [element, index = element->transform->SiblingIndex(), callback] {
        element->transform->SetSiblingIndex(index);
        element->ignoreLayout = false;
        callback();
    });
    // Runs after this method has returned, hence the captures by value.
    const auto play = [=, this] {
        // The analyser takes the captured host for possibly null; the scheduler drops the call along with its target.
        factorAnimation.Play(fade, this);  // NOLINT(clang-analyzer-core.CallAndMessage)
        animation.beginValue = Vector3(startPosition, 0.0f);
        animation.endValue = Vector3(finishPosition, 0.0f);
        animation.Play(step, this, finish);
    };
    Scheduler::Instance()->CallMethodWithDelay(this, play, 0.0f);
}

}  // namespace Inkvale
