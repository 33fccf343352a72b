#pragma once

#include "core/animation/ValueAnimation.h"
#include "presentation/scrolling/IScrollHelper.h"

namespace Inkvale {

class ScrollRect;

/// Positions to scroll a vertical list to, as anchored positions of its content, and an animated scroll.
class BaseScrollHelper : public Object, public IScrollHelper {
public:
    /// The event trigger may be null.
    BaseScrollHelper(ScrollRect* scrollRect, Canvas* mainCanvas, EventTrigger* eventTrigger);

    Canvas* MainCanvas() const override { return mainCanvas; }
    RectTransform& ViewportRectTransform() const override;
    Vector3 GetElementViewPosition(const Transform* target) const override;

    Vector3 ScrollTopPosition() const;
    Vector3 ScrollBottomPosition() const;
    /// What brings the target to the origin of the scroll view.
    Vector3 GetSnapPosition(const Transform* target) const;
    /// The same, raised by half of what is seen at once.
    Vector3 GetCentredSnapPosition(const Transform* target) const;
    /// Makes the content as high as the layout, and larger by the added size.
    void ExpandContent(const Component* centralLineLayout, Vector2 additionalSizeDelta);

protected:
    /// How much of the content is seen at once.
    virtual float VisibleHeight() const = 0;
    /// The scroll view takes no drag meanwhile. Both positions are written into `animation`.
    void Scroll(Vector3 beginPosition, Vector3 endPosition, VectorAnimation& animation, TweenKey handler,
                Callback<> callback = nullptr, Callback<Vector3> onScroll = nullptr);

    Ref<ScrollRect> scrollRect;
    /// As it was at construction.
    float mainCanvasHeight;

private:
    EventTrigger::Entry* FindEntry(EventTriggerType type) override;
    Event<Vector2>& OnValueChanged() override;

    Ref<EventTrigger> eventTrigger;
    Ref<Canvas> mainCanvas;
};

}  // namespace Inkvale
