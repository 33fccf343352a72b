#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"
#include "ui/swipe/SwipeDrag.h"
#include "ui/swipe/SwipeSnap.h"

namespace Inkvale {

/// A swipe over points placed anywhere on a tall content: a flick moves to the next or the previous point, and the
/// content snaps so that the point stands in the middle of the canvas, or the content's end at its edge. Only the
/// horizontal ends give elastically; vertically the content follows the finger and snaps back on release.
class UiBoltreachSwipe final : public UiBehaviour, public IDragHandler {
public:
    static constexpr float ElasticRubberFactor = 0.55f;

    Event<int> OnPointChanged;
    Event<> OnSwipeBegin;
    Event<> OnSwipeEnd;

    void Fields(FieldVisitor& visit) override;
    void Initialize() {}

    int CurrentScreen() const { return currentPoint; }
    int PointCount() const { return static_cast<int>(points.size()); }
    bool IsWithinPointCount(int index) const { return index >= 0 && index < PointCount(); }
    RectTransform* Content() const { return content.Get(); }

    /// Calls back when the content stands still on the point.
    void GoToPoint(int k, Callback<> callback = nullptr);
    void GoToNextPoint();
    void GoToPreviousPoint();
    /// Minus the content position that shows the point.
    Vector2 PointTarget(int k) const;

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

    std::vector<Ref<RectTransform>> points;
    Ref<RectTransform> canvasTransform;
    bool swipeCentrScreen = true;
    float swipeTime = 0.5f;
    float swipeVelocityThreshold = 50.0f;
    bool maskContent = true;
    bool isInteractable = true;
    float tweenTime = 0.5f;
    Curve ease = Curve::Linear();

private:
    void ApplyPosition(Vector2 position);
    Routine TweenPoint(Vector2 target, Callback<> callback);

    Ref<RectTransform> content;
    int currentPoint = 0;
    SwipeDrag drag;
    RoutineHandle tweenPageRoutine;
};

}  // namespace Inkvale
