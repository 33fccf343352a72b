/*
 * Passes a widget's calls on to the badges found on its objects and to the one controller they
 * share. Initialize collects the badges and withholds their permission, ForcePropose grants it and
 * announces, and Deinitialize unsubscribes and drops them.
 */
#include "events/happyhours/ui/HappyHoursOnWidget.h"

#include "engine/scene/SceneObject.h"
#include "events/happyhours/LiveOpsEventController.h"
#include "events/happyhours/UiLiveOpsEvent.h"

namespace Inkvale {

std::shared_ptr<IWidgetInnerEvent> HappyHoursOnWidget::For(LiveOpsEventController* controller) {
    return controller ? Make<HappyHoursOnWidget>(controller) : nullptr;
}

void HappyHoursOnWidget::Initialize(const std::vector<Ref<SceneObject>>& badgeObjects) {
    badges.clear();
    for (const Ref<SceneObject>& object : badgeObjects) {
        if (const Ref<UiLiveOpsEvent> badge = object ? object->GetComponent<UiLiveOpsEvent>() : nullptr)
            badges.push_back(badge);
    }
    for (const Ref<UiLiveOpsEvent>& badge : badges) {
        badge->Initialize(controller.Get());
        // Initialize only subscribes, so this call also gives the badge its first visibility.
        badge->SetForceProposePlaceAllowed(false);
    }
}

void HappyHoursOnWidget::Deinitialize() {
    for (const Ref<UiLiveOpsEvent>& badge : badges) {
        if (badge) badge->Deinitialize();
    }
    badges.clear();
}

Event<>& HappyHoursOnWidget::Started() {
    return controller->OnStarted;
}

bool HappyHoursOnWidget::CanForcePropose() const {
    return controller->CanForcePropose();
}

std::string HappyHoursOnWidget::TimerSkin() const {
    return controller->UiTimerSkeletonGraphicSkin();
}

void HappyHoursOnWidget::ForcePropose() {
    for (const Ref<UiLiveOpsEvent>& badge : badges) {
        // The permission is granted even if the announcement was made before, so the badge still
        // appears while the event is active.
        badge->SetForceProposePlaceAllowed(true);
        badge->ForcePropose();
    }
}

}  // namespace Inkvale
