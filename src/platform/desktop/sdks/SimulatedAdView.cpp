/*
 * Adds up unscaled frame time and sets the whole card from that sum in each update. A click on the
 * close button only raises OnCloseRequested; taking the card away is left to whoever listens.
 */
#include "platform/desktop/sdks/SimulatedAdView.h"

#include <cmath>

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

void SimulatedAdView::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("duration", duration);
    visit("canCloseEarly", canCloseEarly);
    visit("closeButton", closeButton);
    visit("countdown", countdown);
    visit("runningRoot", runningRoot);
    visit("overRoot", overRoot);
}

void SimulatedAdView::Awake() {
    closeButton->OnClick.Add(this, [this] { OnCloseRequested.Raise(); });
    Refresh();
}

void SimulatedAdView::Update() {
    elapsed += Time::UnscaledDeltaTime();
    Refresh();
}

void SimulatedAdView::Refresh() {
    // Rounded up, so a duration of 5 shows 1 at 4.2 seconds and 0 only once the ad is over; the
    // max keeps later frames from counting below zero.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(duration - elapsed, 0.0f)))));
    runningRoot->SetActive(!IsOver());
    overRoot->SetActive(IsOver());
    closeButton->sceneObject->SetActive(canCloseEarly || IsOver());
}

}  // namespace Inkvale
