/*
 * Extends the base widget with a running look, a pause look and an optional inner event, which is
 * held from `Initialize` to `Deinitialize`. The widget's initialisation and each start of the
 * inner event raise a static request if the event can be announced. The announcement itself is
 * `ProposeEvents`, which the base's press routine calls just before its scripted tap.
 */
#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"

#include "core/rewards/CommonRewardSettings.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"
#include "gameflow/proposal/widgets/IWidgetInnerEvent.h"

namespace Inkvale {

void UiLiveOpsPropose::Fields(FieldVisitor& visit) {
    UiProposal::Fields(visit);
    visit("activeRoot", activeRoot);
    visit("reloadRoot", reloadRoot);
    visit("timerSkeletonGraphic", timerSkeletonGraphic);
    visit("uiLiveOpsEvents", uiLiveOpsEvents);
}

void UiLiveOpsPropose::Initialize() {
    // Before the proposal's own start, which already shows the clock.
    innerEvent = MakeInnerEvent();
    UiProposal::Initialize();
    if (innerEvent) {
        innerEvent->Initialize(uiLiveOpsEvents);
        // An inner event that was already running will not raise `Started` for this new
        // subscription, so the check is made once by hand.
        InvokeForceProposeLiveOpsEvent();
        innerEvent->Started().Add(this, &UiLiveOpsPropose::InvokeForceProposeLiveOpsEvent);
    }
    if (timerSkeletonGraphic) timerSkeletonGraphic->Initialize(false);
}

void UiLiveOpsPropose::Deinitialize() {
    // The member is emptied first, so a second call skips this block and anything that runs during
    // the teardown finds no inner event.
    if (const auto inner = std::exchange(innerEvent, nullptr)) {
        inner->Started().Remove(this, &UiLiveOpsPropose::InvokeForceProposeLiveOpsEvent);
        inner->Deinitialize();
    }
    UiProposal::Deinitialize();
}

bool UiLiveOpsPropose::CanForceProposeLiveOpsEvent() const {
    return innerEvent && innerEvent->CanForcePropose() && ShouldShowProposalRoot();
}

void UiLiveOpsPropose::InvokeForceProposeLiveOpsEvent() {
    if (CanForceProposeLiveOpsEvent()) OnShouldForceProposeLiveOpsEvent.Raise(this);
}

void UiLiveOpsPropose::RefreshRootSceneObject() {
    UiProposal::RefreshRootSceneObject();
    // One of the two looks is switched on and the other off, whatever the base has just decided
    // about the root.
    CommonUtility::SetObjectActive(activeRoot, Key()->IsActive());
    CommonUtility::SetObjectActive(reloadRoot, !Key()->IsActive());
}

IProposalController* UiLiveOpsPropose::IProposalController() const {
    return LiveOpsProposeController();
}

PressButtonUtility::Data UiLiveOpsPropose::PressButtonData() const {
    return IngameData::Settings().commonRewardSettings->liveOpsesButtonPressData;
}

void UiLiveOpsPropose::OnRefreshTimeLeft() {
    if (!timerSkeletonGraphic || !innerEvent) return;
    timerSkeletonGraphic->GetSkeleton()->SetSkin(innerEvent->TimerSkin());
}

void UiLiveOpsPropose::ProposeEvents() {
    if (ShouldDestroyTutorialCanvasAfterEvent()) {
        DestroyTutorialCanvas();
        SetFadeEnabled(false);
        return;
    }
    // Reaches `OnRefreshTimeLeft`, so the clock wears the inner event's current skin before the
    // badges announce it.
    RefreshTimeLeft();
    if (innerEvent) innerEvent->ForcePropose();
}

}  // namespace Inkvale
