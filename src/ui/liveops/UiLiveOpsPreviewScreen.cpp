/*
 * Runs the preview of a timed event from its appearance to one of two exits. Show subscribes to
 * the event's controller, starts a one-second refresh of the time left and decides whether the
 * close buttons are visible. Hide and OpenButton_OnClick both set isLeaving, detach the buttons
 * and the controller's handlers, and leave the actual change of screens to the transition's
 * callback. Subclasses supply the controller, the visuals and the event's own screen.
 */
#include "ui/liveops/UiLiveOpsPreviewScreen.h"

#include "core/enums/GameMode.h"
#include "core/services/GameServices.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"
#include "levels/LevelsManager.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void UiLiveOpsPreviewScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("closeButtons", closeButtons);
    visit("openButton", openButton);
    visit("timerText", timerText);
}

void UiLiveOpsPreviewScreen::Show() {
    controller = GetController();
    // Reset on each show; otherwise a screen shown again after leaving would ignore both exits.
    isLeaving = false;
    AnimatorScreen::Show();
    if (controller) {
        controller->OnStarted.Add(this, &UiLiveOpsPreviewScreen::Controller_OnLiveOpsStarted);
        // The event's end takes the same path as a close button, so whichever comes second is
        // stopped by isLeaving.
        controller->OnFinished.Add(this, [this] { Hide(); });
    }
    // The timer is made once and reused by later shows, and it is started only when it is not
    // already running. The direct refresh below fills in the time without waiting for a tick.
    if (!timeLeftRefreshTimer) {
        timeLeftRefreshTimer =
            Make<LoopedInvokeTimer>(Callback<>{this, &UiLiveOpsPreviewScreen::RefreshTimeLeft}, 1.0f);
    }
    if (!timeLeftRefreshTimer->IsTimerActive()) timeLeftRefreshTimer->Start();
    RefreshVisual();
    RefreshTimeLeft();
    // During the first event of its kind the preview is left only through the event.
    const bool canClose = !controller || controller->ShowsCount() != 1;
    // Written both ways on each show: a count of 1 hides the buttons, a count of 2 brings them
    // back, and without a controller they are visible.
    for (Button* button : closeButtons) {
        if (button != nullptr) button->sceneObject->SetActive(canClose);
    }
}

void UiLiveOpsPreviewScreen::Hide() {
    // The exchange returns the old value, so the first call reads false and goes on, while a
    // second reads true and stops here.
    if (std::exchange(isLeaving, true)) return;
    DeinitializeButtons();
    Unsubscribe();
    // The base Hide is not called; the callback passes this screen's type to LeaveForMenu instead.
    FromLevelToLevel::PlayTransition({this, [this] { FinisherSteps::LeaveForMenu(GetScreenType()); }});
}

void UiLiveOpsPreviewScreen::Deinitialize() {
    Unsubscribe();
    // Leaving does not stop the timer, and Unsubscribe keeps the controller, so the time goes on
    // refreshing until this point.
    if (timeLeftRefreshTimer && timeLeftRefreshTimer->IsTimerActive()) timeLeftRefreshTimer->Stop();
    AnimatorScreen::Deinitialize();
}

void UiLiveOpsPreviewScreen::InitializeButtons() {
    for (Button* button : closeButtons) {
        if (button != nullptr) button->OnClick.Add(this, [this] { Hide(); });
    }
    if (openButton) openButton->OnClick.Add(this, &UiLiveOpsPreviewScreen::OpenButton_OnClick);
}

void UiLiveOpsPreviewScreen::DeinitializeButtons() {
    for (Button* button : closeButtons) {
        // The lambdas were added with this screen as their owner, so they can be removed by owner
        // although nothing else refers to them.
        if (button != nullptr) button->OnClick.RemoveAll(this);
    }
    if (openButton) openButton->OnClick.RemoveAll(this);
}

bool UiLiveOpsPreviewScreen::AllowWorkWithLiveOps() const {
    return controller && controller->IsMechanicAvailable() && controller->IsEnoughLevelsFinished();
}

void UiLiveOpsPreviewScreen::RefreshTimeLeft() {
    // When the event is no longer available the text keeps its last value.
    if (AllowWorkWithLiveOps() && timerText) timerText->SetText(controller->TimeUi());
}

void UiLiveOpsPreviewScreen::Controller_OnLiveOpsStarted() {
    RefreshTimeLeft();
    RefreshVisual();
}

void UiLiveOpsPreviewScreen::OpenButton_OnClick() {
    if (!controller || isLeaving) return;
    if (!controller->IsEnoughLevelsFinished()) {
        return CustomDebug::LogError(
            "Live ops should not be available. Not enough levels finished. Ui proposal must be hide");
    }
    // The refusals all come before isLeaving is set, so a refused press leaves the screen and its
    // buttons working.
    if (!controller->IsActive()) return;
    isLeaving = true;
    DeinitializeButtons();
    Unsubscribe();
    FromLevelToLevel::PlayTransition({this, [this] {
                                          Ui::UiScreenManager& screens = *Ui::UiScreenManager::Instance();
                                          screens.HideScreenImmediately(GetScreenType());
                                          screens.HideScreenImmediately(ScreenType::MainMenu);
                                          LevelsManager::Instance()->UnloadLevel();
                                          // Comes last, after both screens have been hidden and
                                          // the level told to unload.
                                          OnShouldShowLiveOpsScreen();
                                      }});
}

void UiLiveOpsPreviewScreen::Unsubscribe() {
    if (!controller) return;
    controller->OnStarted.RemoveAll(this);
    controller->OnFinished.RemoveAll(this);
}

}  // namespace Inkvale
