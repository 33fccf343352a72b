#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"

#include "core/rewards/CommonRewardSettings.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "gameflow/proposal/happyhours/LiveOpsEventController.h"
#include "gameflow/proposal/happyhours/UiLiveOpsEvent.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

namespace Inkvale {

void UiLiveOpsPropose::Fields(FieldVisitor& visit) {
    UiProposal::Fields(visit);
    visit("activeRoot", activeRoot);
    visit("reloadRoot", reloadRoot);
    visit("timerSkeletonGraphic", timerSkeletonGraphic);
    visit("uiLiveOpsEvents", uiLiveOpsEvents);
}

void UiLiveOpsPropose::Initialize() {
    UiProposal::Initialize();
    if (auto* happyHours = LiveOpsEventController()) {
        for (const Ref<UiLiveOpsEvent>& badge : uiLiveOpsEvents) {
            badge->Initialize(happyHours);
            badge->SetForceProposePlaceAllowed(false);
        }
        InvokeForceProposeLiveOpsEvent();
        happyHours->OnStarted.Add(this, &UiLiveOpsPropose::InvokeForceProposeLiveOpsEvent);
    }
    if (timerSkeletonGraphic) timerSkeletonGraphic->Initialize(false);
}

void UiLiveOpsPropose::Deinitialize() {
    if (auto* happyHours = LiveOpsEventController()) {
        happyHours->OnStarted.Remove(this, &UiLiveOpsPropose::InvokeForceProposeLiveOpsEvent);
        for (const Ref<UiLiveOpsEvent>& badge : uiLiveOpsEvents) badge->Deinitialize();
    }
    UiProposal::Deinitialize();
}

bool UiLiveOpsPropose::CanForceProposeLiveOpsEvent() const {
    return LiveOpsEventController() != nullptr && LiveOpsEventController()->CanForcePropose() &&
           ShouldShowProposalRoot();
}

void UiLiveOpsPropose::InvokeForceProposeLiveOpsEvent() {
    if (CanForceProposeLiveOpsEvent()) OnShouldForceProposeLiveOpsEvent.Raise(this);
}

void UiLiveOpsPropose::RefreshRootSceneObject() {
    UiProposal::RefreshRootSceneObject();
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
    if (!timerSkeletonGraphic || LiveOpsEventController() == nullptr) return;
    timerSkeletonGraphic->GetSkeleton()->SetSkin(LiveOpsEventController()->UiTimerSkeletonGraphicSkin());
}

void UiLiveOpsPropose::ProposeEvents() {
    if (ShouldDestroyTutorialCanvasAfterEvent()) {
        DestroyTutorialCanvas();
        SetFadeEnabled(false);
        return;
    }
    RefreshTimeLeft();
    for (const Ref<UiLiveOpsEvent>& badge : uiLiveOpsEvents) {
        badge->SetForceProposePlaceAllowed(true);
        badge->ForcePropose();
    }
}

}  // namespace Inkvale
