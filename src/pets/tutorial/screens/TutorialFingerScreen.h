#pragma once

#include <functional>

#include "core/tutorial/ITutorialScreen.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class RectTransform;

/// Shows a pointing finger until the player touches the level. Nothing on it may catch touches, as the touch that
/// ends it also plays.
class TutorialFingerScreen final : public AnimatorScreen, public ITutorialScreen {
public:
    using AnimatorScreen::Hide;
    using AnimatorScreen::Initialize;
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::TutorialFinger; }

    /// Without a finger for that type it hides, and completes nothing.
    void Initialize(TutorialType type, Callback<> callback) override;
    void Deinitialize() override;
    void InitializeButtons() override {}
    void DeinitializeButtons() override {}
    void Show() override;
    void Hide() override;

    /// Puts its canvas at that order; its place among the views stays.
    void SetCanvasSortingOrder(int order);
    /// Ends it already when a touch begins, not when it moves.
    void MarkShouldCloseOnDown() { shouldCloseOnDown = true; }
    /// Shows the finger only while the condition holds, as a lesson on strokes does only while the level takes them.
    /// Only a touch that began while the finger showed ends it.
    void ShowOnlyWhile(std::function<bool()> condition);
    /// The zone that the finger shows, which the touch that ends it may have to meet.
    void RepositionInputCheckZone(Vector2 position);
    void ResizeInputCheckZone(Vector2 size, Vector2 anchorMin, Vector2 anchorMax);
    /// Whether the touch that ended it came down in its zone; false while it runs, and when a move ended it.
    bool WasEndedInInputCheckZone() const { return isEndedInZone; }

private:
    void LateUpdate() override;
    void ShowFinger(bool isShown);
    void StopFollowingTouches();
    void EndTutorial();
    void TouchManager_OnBegan();
    void TouchManager_OnMove();
    bool IsInInputCheckZone(Vector2 screenPoint) const;

    int sortingOffset = 0;
    Ref<Transform> fingerParent;
    Ref<RectTransform> inputCheckTransform;

    Callback<> completeTutorialCallback;
    Ref<Animator> fingerAnimator;
    bool shouldCloseOnDown = false;
    bool isEndedInZone = false;
    std::function<bool()> showsWhile;
    bool isFingerShown = true;
    /// The touch that is down began while the finger showed.
    bool isTouchOnShownFinger = true;
    int savedAdditionalOrderOffset = 0;
};

}  // namespace Inkvale
