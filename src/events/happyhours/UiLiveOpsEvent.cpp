/*
 * Keeps the root object's visibility in step with the controller: its start and finish events, and
 * each change of the local permission, lead to RefreshVisual. Initialize has to come first, since
 * it stores the controller that the visibility test reads.
 */
#include "events/happyhours/UiLiveOpsEvent.h"

#include "engine/base/Fields.h"
#include "events/happyhours/LiveOpsEventController.h"

namespace Inkvale {

void UiLiveOpsEvent::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("root", root);
}

void UiLiveOpsEvent::Initialize(LiveOpsEventController* eventController) {
    controller = eventController;
    controller->OnStarted.Add(this, &UiLiveOpsEvent::RefreshVisual);
    controller->OnFinished.Add(this, &UiLiveOpsEvent::RefreshVisual);
}

void UiLiveOpsEvent::Deinitialize() {
    if (!controller) return;
    controller->OnStarted.Remove(this, &UiLiveOpsEvent::RefreshVisual);
    controller->OnFinished.Remove(this, &UiLiveOpsEvent::RefreshVisual);
}

void UiLiveOpsEvent::SetForceProposePlaceAllowed(bool isAllowed) {
    allowForcePropose = isAllowed;
    RefreshVisual();
}

void UiLiveOpsEvent::ForcePropose() {
    if (!allowForcePropose || !controller->CanForcePropose()) return;
    OnForcePropose();
    controller->MarkForceProposed();
}

void UiLiveOpsEvent::RefreshVisual() {
    // An inactive controller hides the root whatever the other two say. While it is active, either
    // the local permission or an earlier forced showing is enough.
    root->SetActive((allowForcePropose || controller->WasForceShow()) && controller->IsActive());
}

}  // namespace Inkvale
