/*
 * Shows or hides the alert image according to its sources, from a handler on the update event that
 * lasts until Deinitialize at most.
 */
#include "ui/menu/main/UiSkinPropose.h"

#include <algorithm>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "gameflow/proposal/ProposalContracts.h"

namespace Inkvale {

void UiSkinPropose::Fields(FieldVisitor& visit) {
    visit("alertImage", alertImage);
}

void UiSkinPropose::Initialize() {
    BehaviourLifecycle::OnUpdate.AddOnce(this, &UiSkinPropose::Refresh);
}

void UiSkinPropose::Deinitialize() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    alertable.clear();
}

bool UiSkinPropose::IsActive() const {
    // Null sources are skipped, and an empty list counts as no news, so the image is hidden.
    return std::ranges::any_of(alertable, [](const IAlertable* source) { return source && source->CanShowAlert(); });
}

void UiSkinPropose::Refresh() {
    alertImage->SetActive(IsActive());
}

}  // namespace Inkvale
