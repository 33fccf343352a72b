/*
 * Runs the lantern's claim in two steps: a press on the light button claims from the event at once
 * and sets isHeld, and Grant pays LightingSeconds later or when the screen is deinitialized,
 * whichever comes first. Refresh derives the button and the text from the event's state and
 * isHeld. The event is not stored but looked up at each use, and may be null.
 */
#include "events/lantern/LanternScreen.h"

#include <fmt/format.h>

#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "events/lantern/LanternEvent.h"
#include "events/lantern/LanternReward.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

void LanternScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("lightButton", lightButton);
    visit("closeButton", closeButton);
    visit("statusText", statusText);
}

ScreenType LanternScreen::GetScreenType() const {
    return LanternEvent::Screen();
}

void LanternScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    Refresh();
}

void LanternScreen::Deinitialize() {
    // The delayed call is cancelled first, so it cannot reach this screen after it is gone; the
    // direct Grant below takes over its work.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // Claimed coins are the player's, however soon the screen goes.
    Grant();
    AnimatorScreen::Deinitialize();
}

void LanternScreen::InitializeButtons() {
    lightButton->OnClick.Add(this, &LanternScreen::LightButton_OnClick);
    closeButton->OnClick.Add(this, &LanternScreen::CloseButton_OnClick);
}

void LanternScreen::DeinitializeButtons() {
    lightButton->OnClick.RemoveAll(this);
    closeButton->OnClick.RemoveAll(this);
}

void LanternScreen::Refresh() {
    const LanternEvent* event = LanternEvent::Find();
    const bool canClaim = event != nullptr && event->CanClaim() && !isHeld;
    lightButton->SetInteractable(canClaim);
    if (event == nullptr || !event->IsActive())
        statusText->SetText("The lantern is out until the next night.");
    else if (canClaim)
        statusText->SetText(fmt::format("Light the lantern for {} coins.", event->Reward().coins));
    else
        statusText->SetText("The lantern is lit.");
}

void LanternScreen::LightButton_OnClick() {
    LanternEvent* event = LanternEvent::Find();
    if (event == nullptr || isHeld || !event->Claim()) return;
    isHeld = true;
    Refresh();
    Scheduler::Instance()->CallMethodWithDelay(this, &LanternScreen::Grant, LanternEvent::LightingSeconds);
}

void LanternScreen::Grant() {
    // The flag is cleared as it is read, so the delayed call and Deinitialize cannot both pay one
    // claim.
    if (std::exchange(isHeld, false)) LanternEvent::GrantClaim();
}

}  // namespace Inkvale
