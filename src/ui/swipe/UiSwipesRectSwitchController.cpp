/*
 * Keeps a list of widgets in step with the pages of a paged view and shows which one is in front.
 * The view holds the current page, and that page number is used directly as an index into
 * rectTransforms, so both must hold the same widgets in the same order. A switch made here and a
 * change reported by the view both end in RaiseTabChanged, which runs the owner's callback and
 * then RefreshSwitchButtonsState. Initialize empties the list, so widgets are added after it.
 */
#include "ui/swipe/UiSwipesRectSwitchController.h"

#include <algorithm>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/widgets/IUiSwipesRect.h"
#include "ui/swipe/PagedSwipeView.h"

namespace Inkvale {

void UiSwipesRectSwitchController::Fields(FieldVisitor& visit) {
    visit("screenSwipe", screenSwipe);
    visit("scaleAnimation", scaleAnimation);
}

void UiSwipesRectSwitchController::Initialize(Callback<> onTabChanged) {
    rectTransforms.clear();
    // This replaces the whole list, so callbacks added before Initialize are gone. The owner's
    // callback comes first and therefore runs before the refresh has changed scales and buttons.
    OnTabChanged = {std::move(onTabChanged),
                    Callback<>::Weak(this, &UiSwipesRectSwitchController::RefreshSwitchButtonsState)};
    if (!screenSwipe) return;
    screenSwipe->skipInactivePages = true;
    screenSwipe->OnPageChanged.Add(this, &UiSwipesRectSwitchController::OnScreenChanged);
}

void UiSwipesRectSwitchController::Deinitialize() {
    if (screenSwipe) screenSwipe->OnPageChanged.Remove(this, &UiSwipesRectSwitchController::OnScreenChanged);
    // The scale animations are played with this controller as their owner, which is the key they
    // are killed by here.
    Tweens::Kill(this);
    BehaviourLifecycle::StopPlayingRoutine(expandRoutine);
    OnTabChanged.clear();
    expandRoutine = {};
}

void UiSwipesRectSwitchController::RemoveOnTabChangedCallback(const Callback<>& callback) {
    std::erase(OnTabChanged, callback);
}

void UiSwipesRectSwitchController::RaiseTabChanged() {
    // The calls run from a copy, so a callback may add or remove callbacks without upsetting the
    // loop. Such a change counts from the next raise: one removed meanwhile is still called in
    // this round.
    const std::vector<Callback<>> calls = OnTabChanged;
    for (const Callback<>& call : calls) call();
}

// Gives the widget's page number, or -1 if it is not listed. For a widget added twice, the first
// position counts.
int UiSwipesRectSwitchController::IndexOf(const IUiSwipesRect* widget) const {
    const auto found = std::ranges::find(rectTransforms, widget);
    return found == rectTransforms.end() ? -1 : static_cast<int>(found - rectTransforms.begin());
}

void UiSwipesRectSwitchController::AddScreen(IUiSwipesRect* widget) {
    rectTransforms.push_back(widget);
    if (screenSwipe) screenSwipe->AddPage(widget->SwipeRect().Get());
}

// A widget that was never added has no page: nothing changes, and the log says so as for a switch to it.
void UiSwipesRectSwitchController::RemoveScreen(IUiSwipesRect* widget) {
    const int page = IndexOf(widget);
    if (page < 0)
        return CustomDebug::LogFormat("Attempt to switch to null target in {0}", "UiSwipesRectSwitchController");
    // The view leaves the page while the widget is still listed, so a refresh raised by this
    // change still finds list and pages matching.
    if (screenSwipe && page == screenSwipe->CurrentPage() && screenSwipe->PageCount() > 0) screenSwipe->GoToPage(0);
    rectTransforms.erase(rectTransforms.begin() + page);
    // Cleared after the page change, because a refresh during that change can set previous to this
    // very widget.
    if (previous == widget) previous = nullptr;
    if (screenSwipe) screenSwipe->RemovePage(widget->SwipeRect().Get());
}

void UiSwipesRectSwitchController::ToNext() {
    if (screenSwipe) screenSwipe->NextPage();
}

void UiSwipesRectSwitchController::ToPrev() {
    if (screenSwipe) screenSwipe->PreviousPage();
}

void UiSwipesRectSwitchController::SwitchTo(int index, bool immediately) {
    // The flag holds back only changes that the view reports during GoToPage. The raise below is
    // unconditional, so listeners are called even if the page stays the same.
    isSwitching = true;
    if (screenSwipe) screenSwipe->GoToPage(index, immediately);
    isSwitching = false;
    RaiseTabChanged();
}

void UiSwipesRectSwitchController::SwitchTo(IUiSwipesRect* widget, bool immediately) {
    const int index = IndexOf(widget);
    if (index < 0)
        return CustomDebug::LogFormat("Attempt to switch to null target in {0}", "UiSwipesRectSwitchController");
    SwitchTo(index, immediately);
}

void UiSwipesRectSwitchController::OnScreenChanged(int) {
    if (!isSwitching) RaiseTabChanged();
}

IUiSwipesRect* UiSwipesRectSwitchController::Current() const {
    if (!screenSwipe) return nullptr;
    const int page = screenSwipe->CurrentPage();
    return page >= 0 && page < std::ssize(rectTransforms) ? rectTransforms[page] : nullptr;
}

float UiSwipesRectSwitchController::SpacingFor(float screenWidth, float canvasScaleFactor, float elementsWidth) {
    // The screen width is first converted to canvas units. A width of 1080 at a scale factor of 2
    // gives 540; with elements 400 wide, half the rest is 70, and twice shownDeltaWidth adds 140,
    // so the spacing is -210.
    return -((screenWidth / canvasScaleFactor - elementsWidth) * 0.5f + shownDeltaWidth * 2.0f);
}

void UiSwipesRectSwitchController::PlaySetupSpacingContentRoutine(float canvasScaleFactor, float elementsWidth) {
    // Stops a pending run, so that only the latest arguments are applied.
    BehaviourLifecycle::StopPlayingRoutine(expandRoutine);
    expandRoutine = BehaviourLifecycle::PlayRoutine(SetupSpacingContent(canvasScaleFactor, elementsWidth));
}

Routine UiSwipesRectSwitchController::SetupSpacingContent(float canvasScaleFactor, float elementsWidth) {
    // The screen width is read after this wait, not when the routine is requested, and the view is
    // checked only then.
    co_await Wait::EndOfFrame();
    if (screenSwipe) {
        screenSwipe->SetPageSpacing(SpacingFor(static_cast<float>(Screen::Width()), canvasScaleFactor, elementsWidth));
    }
}

void UiSwipesRectSwitchController::RefreshSwitchButtonsState() {
    if (rectTransforms.empty() || !screenSwipe) return;
    const int page = screenSwipe->CurrentPage();
    if (page < 0 || page >= std::ssize(rectTransforms)) {
        return CustomDebug::LogFormat("Index {0} is not in range int {1}", page, "UiSwipesRectSwitchController");
    }
    IUiSwipesRect* front = rectTransforms[page];
    const Vector3 full{1.0f};
    const Vector3 shrunk{NotChoosedElementsScaleMultiplier};
    for (IUiSwipesRect* widget : rectTransforms) {
        const Ref<RectTransform> scalable = widget->ScalableSwipeRect();
        if (scalable) {
            if (widget == front) {
                // A copy is set up, so the begin and end values never reach the configured
                // scaleAnimation.
                VectorAnimation grow = scaleAnimation;
                // Growing starts from the present scale, so a widget caught halfway through
                // shrinking does not jump. If the front widget is also the previous one, this
                // branch wins and it is not shrunk.
                grow.SetupBeginValue(scalable->LocalScale());
                grow.SetupEndValue(full);
                grow.Play({scalable.Get(), [target = scalable](Vector3 scale) { target->SetLocalScale(scale); }}, this);
            } else if (widget == previous) {
                VectorAnimation shrink = scaleAnimation;
                shrink.SetupBeginValue(full);
                shrink.SetupEndValue(shrunk);
                shrink.Play({scalable.Get(), [target = scalable](Vector3 scale) { target->SetLocalScale(scale); }},
                            this);
            } else {
                // Widgets that were neither in front before nor are now get the small scale at
                // once, without an animation.
                scalable->SetLocalScale(shrunk);
            }
        }
        widget->SetButtonsEnabled(widget == front);
    }
    // Remembered for the next refresh, where this widget is the one to shrink if another has come
    // to the front.
    previous = front;
}

}  // namespace Inkvale
