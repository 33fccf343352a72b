/*
 * Works out where the content of a vertical scroll view must stand to show its top, its bottom or
 * a given element, and animates it between two such positions. Subclasses decide through
 * `VisibleHeight` how much is seen at once, and the top and bottom positions depend on it. The
 * scroll view is disabled during an animated scroll and enabled again at its end.
 */
#include "presentation/scrolling/BaseScrollHelper.h"

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Inkvale {

BaseScrollHelper::BaseScrollHelper(ScrollRect* scrollRect, Canvas* mainCanvas, EventTrigger* eventTrigger)
    : scrollRect(scrollRect),
      mainCanvasHeight(mainCanvas->GetRectTransform().Height()),
      eventTrigger(eventTrigger),
      mainCanvas(mainCanvas) {}

RectTransform& BaseScrollHelper::ViewportRectTransform() const {
    return scrollRect->ViewRect();
}

Vector3 BaseScrollHelper::GetElementViewPosition(const Transform* target) const {
    return ViewportRectTransform().InverseTransformPoint(target->Position());
}

Vector3 BaseScrollHelper::ScrollTopPosition() const {
    const RectTransform& content = *scrollRect->content;
    const float abovePivot = content.Height() * (1.0f - content.Pivot().y);
    // The content's anchors are shares of the view it scrolls in, which may be lower than the canvas.
    const float aboveAnchor = VisibleHeight() * (1.0f - (content.AnchorMax().y + content.AnchorMin().y) / 2.0f);
    // With a view of 1000, content of 2000 and both anchors and pivot at 0.5, this is 500 - 1000 =
    // -500. With anchors and pivot at 1 it is 0.
    return {content.AnchoredPosition().x, aboveAnchor - abovePivot, content.LocalPosition().z};
}

Vector3 BaseScrollHelper::ScrollBottomPosition() const {
    // Scrolling down raises the content: from -500, content of 2000 in a view of 1000 ends at 500.
    // Content lower than the view gives a bottom position below the top one.
    return ScrollTopPosition() + Vector3(0.0f, scrollRect->content->Height() - VisibleHeight(), 0.0f);
}

Vector3 BaseScrollHelper::GetSnapPosition(const Transform* target) const {
    const Transform& view = *scrollRect->transform;
    // Both points are taken in the scroll view's space, so the current scroll cancels out: a
    // target 300 below the content's pivot gives 300 wherever the list stands.
    return view.InverseTransformPoint(scrollRect->content->Position()) - view.InverseTransformPoint(target->Position());
}

Vector3 BaseScrollHelper::GetCentredSnapPosition(const Transform* target) const {
    return {0.0f, GetSnapPosition(target).y + VisibleHeight() / 2.0f, 0.0f};
}

void BaseScrollHelper::ExpandContent(const Component* centralLineLayout, Vector2 additionalSizeDelta) {
    RectTransform& content = *scrollRect->content;
    // Only the height comes from the layout; the width starts from the content's present size
    // delta.
    const Vector2 fitted(content.SizeDelta().x, RectTransform::Of(*centralLineLayout).Height());
    content.SetSizeDelta(fitted + additionalSizeDelta);
}

void BaseScrollHelper::Scroll(Vector3 beginPosition, Vector3 endPosition, VectorAnimation& animation, TweenKey handler,
                              Callback<> callback, Callback<Vector3> onScroll) {
    ScrollRect* view = scrollRect;
    view->SetEnabled(false);
    view->content->SetAnchoredPosition(beginPosition);
    animation.beginValue = beginPosition;
    animation.endValue = endPosition;

    const auto step = [view, onScroll](Vector3 position) {
        view->content->SetAnchoredPosition(position);
        onScroll(position);
    };
    const auto finish = [view, callback] {
        // Enabled before the callback, so that a callback which starts another scroll leaves the
        // view disabled for it.
        view->SetEnabled(true);
        callback();
    };
    animation.Play({view, step}, handler, {view, finish});
}

EventTrigger::Entry* BaseScrollHelper::FindEntry(EventTriggerType type) {
    // Without a trigger or a matching entry the result is null, and adding or removing a callback
    // then does nothing beyond the log.
    if (!eventTrigger) {
        Log::Error("Event Trigger was not setted");
        return nullptr;
    }
    EventTrigger::Entry* entry = eventTrigger->FindEntry(type);
    if (entry == nullptr) Log::Error("Can't find EventTriggerType {} in {}", type, eventTrigger->Name());
    return entry;
}

Event<Vector2>& BaseScrollHelper::OnValueChanged() {
    return scrollRect->OnValueChanged;
}

}  // namespace Inkvale
