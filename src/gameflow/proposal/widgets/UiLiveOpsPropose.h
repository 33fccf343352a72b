#pragma once

#include <memory>

#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

class IWidgetInnerEvent;
class LiveOpsProposeController;
class SkeletonGraphic;

/// The widget of a timed event: one look while it runs, another in the pause, and the badges of the shorter event
/// inside it (its happy hours).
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
    /// Made once, as the widget is initialised; none for an event without happy hours.
    virtual std::shared_ptr<IWidgetInnerEvent> MakeInnerEvent() const { return nullptr; }
    virtual bool ShouldDestroyTutorialCanvasAfterEvent() const { return false; }

    Inkvale::IProposalController* IProposalController() const override;
    PressButtonUtility::Data PressButtonData() const override;
    void OnRefreshTimeLeft() override;

private:
    void ProposeEvents();

    Ref<SceneObject> activeRoot;
    Ref<SceneObject> reloadRoot;
    Ref<SkeletonGraphic> timerSkeletonGraphic;
    /// The inner event's badges.
    std::vector<Ref<SceneObject>> uiLiveOpsEvents;
    std::shared_ptr<IWidgetInnerEvent> innerEvent;
};

}  // namespace Inkvale
