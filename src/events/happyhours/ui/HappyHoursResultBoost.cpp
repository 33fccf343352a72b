/*
 * Joins the badge and the currency count-up for one result screen and returns an object that takes
 * both down. Show looks the controller up at call time, sets up the badge, starts the helper if
 * there are visual settings, and wraps the two in a ShownHappyHours.
 */
#include "events/happyhours/ui/HappyHoursResultBoost.h"

#include "core/lifecycle/IDeinitializable.h"
#include "engine/scene/SceneObject.h"
#include "events/happyhours/HappyHoursVisualSettings.h"
#include "events/happyhours/LiveOpsEventController.h"
#include "events/happyhours/UiLiveOpsEvent.h"
#include "events/happyhours/ui/UiResultHappyHoursCurrencyHelper.h"

namespace Inkvale {

namespace {

constexpr auto happyHoursSound = "skull_add";

/// What one showing leaves to be taken down with the look.
class ShownHappyHours final : public Object, public IDeinitializable {
public:
    ShownHappyHours(std::shared_ptr<UiResultHappyHoursCurrencyHelper> helper, UiLiveOpsEvent* badge)
        : helper(std::move(helper)), badge(badge) {}

    void Deinitialize() override {
        helper->Deinitialize();
        if (badge) badge->Deinitialize();
    }

private:
    // Shared ownership keeps the helper, the owner of its tweens and delayed sound, alive after
    // Show has returned.
    std::shared_ptr<UiResultHappyHoursCurrencyHelper> helper;
    Ref<UiLiveOpsEvent> badge;
};

}  // namespace

std::shared_ptr<IDeinitializable> HappyHoursResultBoost::Show(const std::vector<ResultCurrencyData>& items,
                                                              SceneObject* badgeObject) {
    LiveOpsEventController* controller = find ? find() : nullptr;
    const Ref<UiLiveOpsEvent> badge = badgeObject ? badgeObject->GetComponent<UiLiveOpsEvent>() : nullptr;
    if (controller == nullptr || !badge) return nullptr;
    badge->Initialize(controller);
    // With the permission off, the badge shows here only if the controller reports a forced
    // showing and is active.
    badge->SetForceProposePlaceAllowed(false);
    const auto helper = Make<UiResultHappyHoursCurrencyHelper>(items, happyHoursSound);
    if (const Ref<HappyHoursVisualSettings>& look = controller->VisualSettings())
        helper->PlayAnimation(*controller, *look, currencyType);
    // Returned even when no animation was started, because the badge's subscriptions still have to
    // be removed.
    return Make<ShownHappyHours>(helper, badge.Get());
}

}  // namespace Inkvale
