#pragma once

#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

class LiveOpsEventController;
class LiveOpsProposeController;
class SkeletonGraphic;
class UiLiveOpsEvent;

/// The widget of a timed event: one look while it runs, another in the pause, and the badges of its happy hours.
class UiLiveOpsPropose : public UiProposal {
public:
    static inline Event<UiLiveOpsPropose*> OnShouldForceProposeLiveOpsEvent;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    bool CanForceProposeLiveOpsEvent() const override;
    void InvokeForceProposeLiveOpsEvent();
    void ForceProposeEventWithMenuShow() override {
        StartProposeRoutine({this, &UiLiveOpsPropose::ProposeEvents}, nullptr);
    }
    void RefreshRootSceneObject() override;

protected:
    virtual Inkvale::LiveOpsProposeController* LiveOpsProposeController() const = 0;
    /// Null for an event without happy hours.
    virtual Inkvale::LiveOpsEventController* LiveOpsEventController() const = 0;
    virtual bool ShouldDestroyTutorialCanvasAfterEvent() const { return false; }

    Inkvale::IProposalController* IProposalController() const override;
    PressButtonUtility::Data PressButtonData() const override;
    void OnRefreshTimeLeft() override;

private:
    void ProposeEvents();

    Ref<SceneObject> activeRoot;
    Ref<SceneObject> reloadRoot;
    Ref<SkeletonGraphic> timerSkeletonGraphic;
    std::vector<Ref<UiLiveOpsEvent>> uiLiveOpsEvents;
};

}  // namespace Inkvale
