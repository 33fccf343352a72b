#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/animation/Curve.h"
#include "engine/base/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"
#include "ui/swipe/SwipeDrag.h"
#include "ui/swipe/SwipeSnap.h"

namespace Inkvale {

class Image;
class Mask;

/// A row of equal pages that the finger drags with elastic ends. Only a quick flick changes the page; on release, or
/// on request, the content snaps to a page.
class UiMansionSwipe final : public UiBehaviour, public IDragHandler, public IInitializable, public IDeinitializable {
public:
    Event<int> OnScreenChanged;
    Event<> OnSwipeBegin;
    Event<> OnSwipeEnd;
    /// For each page, how far it has gone out of the view, from 0 to 1.
    Event<int, float> OnPageHid;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    int CurrentScreen() const { return currentScreen; }
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    int ScreenCount() const { return static_cast<int>(screens.size()); }
    bool IsWithinScreenCount(int index) const { return index >= 0 && index < ScreenCount(); }
    bool IsSnapping() const { return tweenPageRoutine.IsRunning(); }

    void GoToScreen(int screenNumber);
    void GoToNextScreen();
    void GoToPreviousScreen();
    /// Raises the begin of a swipe with no finger, so that a `GoToScreen` looks like one to the listeners.
    void TriggerDragBegin() { OnSwipeBegin.Raise(); }

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

    SwipeType swipeType = SwipeType::Horizontal;
    float elasticRubberFactor = 0.1f;
    float swipeTime = 0.5f;
    float swipeVelocityThreshold = 50.0f;
    bool maskContent = true;
    Ref<RectTransform> contentFollower;
    float dragSensitivity = 7.0f;
    std::vector<Ref<RectTransform>> screens;
    bool isInteractable = true;
    float tweenTime = 0.5f;
    Curve ease = Curve::Linear();

private:
    void SetScreenPositionsAndContentWidth();
    Vector2 ViewSize() const;
    Vector2 PagePosition(int index) const;
    bool TryBeginDrag(const PointerEventData& pointer);
    void ApplyPosition(Vector2 position);
    void UpdateBounds();
    void ScreenChangeValidate();
    Routine TweenPage(Vector2 target);

    Ref<RectTransform> content;
    int currentScreen = 0;
    float spacing = 20.0f;

    SwipeDrag drag;
    bool isDragBegin = false;
    RoutineHandle tweenPageRoutine;
};

}  // namespace Inkvale
