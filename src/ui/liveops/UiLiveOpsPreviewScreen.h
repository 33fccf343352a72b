#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class LiveOpsProposeController;
class LoopedInvokeTimer;
class UiText;

/// Announces a timed event that has just started: the time left and the prize, one button into the event's own
/// screen and close buttons back to the menu. During the first event of its kind there is no way back but in.
///
/// Both ways out go through the level transition; once one has begun the buttons are off, and a second leave, from
/// a button or from the event's end, does nothing.
class UiLiveOpsPreviewScreen : public AnimatorScreen {
public:
    using AnimatorScreen::Hide;
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    void Show() override;
    /// Leaves for the main menu, behind the transition.
    void Hide() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    bool AllowWorkWithLiveOps() const;
    void RefreshTimeLeft();
    /// Whether a way out has begun.
    bool IsLeaving() const { return isLeaving; }

protected:
    virtual void RefreshVisual() {}
    /// The event that the screen shows.
    virtual Inkvale::LiveOpsProposeController* GetController() const = 0;
    /// Opens the event's own screen, behind the transition's cover.
    virtual void OnShouldShowLiveOpsScreen() = 0;

    Inkvale::LiveOpsProposeController* Controller() const { return controller.Get(); }

private:
    void Controller_OnLiveOpsStarted();
    void OpenButton_OnClick();
    void Unsubscribe();

    std::vector<Ref<Button>> closeButtons;
    Ref<Button> openButton;
    Ref<UiText> timerText;

    Ref<Inkvale::LiveOpsProposeController> controller;
    std::shared_ptr<LoopedInvokeTimer> timeLeftRefreshTimer;
    bool isLeaving = false;
};

}  // namespace Inkvale
