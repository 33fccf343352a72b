#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "core/utils/PressButtonUtility.h"
#include "engine/scene/Behaviour.h"
#include "gameflow/proposal/liveops/IProposalController.h"
#include "gameflow/proposal/widgets/IProposeSequenceElement.h"
#include "gameflow/proposal/widgets/IUiProposal.h"
#include "gameflow/proposal/widgets/IUiSwipesRect.h"

namespace Inkvale {

class Canvas;
class Image;
class UiText;

/// The base of a proposal's widget on the main menu: a button with an alert and a time. To force a proposal on the
/// player it dims the menu, lifts its button above everything and presses it.
class UiProposal : public Behaviour,
                   public IUiProposal,
                   public IUiSwipesRect,
                   public IInitializable,
                   public IDeinitializable,
                   public IProposeSequenceElement {
public:
    static constexpr int ProposeSortingOrder = 1000;

    static inline Event<Inkvale::IProposalController*> OnShouldForceStart;
    static inline Event<bool> OnShouldSetLockedProposals;
    static inline Event<Inkvale::IProposalController*> OnTutorialProposeStarted;
    static inline Event<Inkvale::IProposalController*> OnTutorialProposeFinished;
    static inline Event<> OnShouldInitializeButtons;
    static inline Event<> OnShouldDeinitializeButtons;
    /// A widget's controller has started an event.
    static inline Event<> OnShouldForcePropose;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    void SetButtonsEnabled(bool isEnabled) override;

    bool AllowWorkWithProposal() const;
    bool ShouldShowProposalRoot() const override { return AllowWorkWithProposal(); }
    bool CanStartSwipeWithProposal() const override { return AllowWorkWithProposal() && Key()->IsActive(); }
    Inkvale::IProposalController* Key() const override { return IProposalController(); }
    Ref<RectTransform> SwipeRect() const override { return rootRectTransform; }
    Ref<RectTransform> ScalableSwipeRect() const override { return scalableSwipeRect; }

    bool CanForcePropose() const override { return ForceProposal().CanForcePropose(); }
    void ForceProposeWithMenuShow() override;
    /// The same for the happy hours of the widget's event.
    virtual bool CanForceProposeLiveOpsEvent() const { return false; }
    virtual void ForceProposeEventWithMenuShow() {}

    void StartSequenceElementExecution(ProposeSequence* sequence) override { OnCompleteSequenceElement.Raise(); }
    void StopSequenceElementExecution() override { OnCompleteSequenceElement.Clear(); }

    void RefreshAlert();
    void RefreshTimeLeft();
    void RefreshVisual();
    void RefreshSceneObjects();
    virtual void RefreshRootSceneObject();

protected:
    static void InvokeShouldSetLockedProposals(bool isLocked) { OnShouldSetLockedProposals.Raise(isLocked); }
    static void ShouldInitializeButtons() { OnShouldInitializeButtons.Raise(); }
    static void ShouldDeinitializeButtons() { OnShouldDeinitializeButtons.Raise(); }

    /// It must also be an `IForceProposal`.
    virtual Inkvale::IProposalController* IProposalController() const = 0;
    virtual bool ShouldDestroyTutorialCanvasAfterClick() const = 0;
    virtual PressButtonUtility::Data PressButtonData() const = 0;
    /// A tap while the proposal is active.
    virtual void OnClickOpenButton(bool isForcePropose) = 0;
    virtual void OnClickNotEnoughLevelsFinished();
    virtual void OnPreForcePropose() {}
    virtual void OnPostForcePropose() {}
    virtual void OnShouldRefreshVisual() {}
    virtual void OnRefreshTimeLeft() {}
    virtual void IProposalController_OnFinished() { RefreshSceneObjects(); }

    /// In place of one that is running.
    void StartProposeRoutine(Callback<> onBeginInteractible, Callback<> onPreButtonClicked);
    /// Refreshes the widget and asks the menu to let it press itself.
    void AttemptForcePropose();
    void SetFadeEnabled(bool isEnabled);
    void DestroyTutorialCanvas();

private:
    IForceProposal& ForceProposal() const { return dynamic_cast<IForceProposal&>(*Key()); }
    Routine ProposeRoutine(Callback<> onBeginInteractible, Callback<> onPreButtonClicked);
    void LiftOpenButton();
    /// The effect and the sound of the open button's scripted press.
    void PlayOpenFeedback();
    void EndProposeRoutine();
    void OpenButton_OnClick();

    Ref<RectTransform> rootRectTransform;
    Ref<RectTransform> scalableSwipeRect;
    Ref<Button> openButton;
    Ref<UiText> timerText;
    Ref<Image> fadeImage;
    Ref<SceneObject> alertImage;
    std::string openFxKey;
    std::string openSfxKey;
    Ref<Transform> openFxRoot;

    RoutineHandle forceProposeRoutine;
    Ref<Canvas> tutorialCanvas;
    LoopedInvokeTimer alertRefreshTimer{{this, &UiProposal::RefreshAlert}, 1.0f};
    LoopedInvokeTimer timeLeftRefreshTimer{{this, &UiProposal::RefreshTimeLeft}, 1.0f};
};

}  // namespace Inkvale
