/*
 * Applies the ad and consent options to the simulated mediation and the driver. The ad mode is set
 * at once; accepting the consent popup is left to a handler that runs with the frames, as the
 * popup may not exist yet, and another handler adds the ad and banner flags to the state.
 */
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/ui/controls/Button.h"
#include "foundation/consent/UserConsentManager.h"
#include "foundation/consent/popup/GDPRWindowController.h"
#include "foundation/contracts/IPrivacyManager.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/sdks/SimulatedMediation.h"

namespace Inkvale {

namespace {

/// Only the first-run popup: the one that the settings open is for the script to press.
void AcceptConsent() {
    const UserConsentManager* consent = UserConsentManager::InstanceIfExist();
    // The missing stored key marks the first run; once it is there, later popups are left alone.
    if (consent && consent->Popup() && !Platform::Preferences().HasKey(IPrivacyManager::StoredConsentKey))
        consent->Popup()->AcceptButton()->Click();
}

}  // namespace

void ApplyAdOptions(Driver& driver) {
    auto* ads = dynamic_cast<SimulatedMediation*>(&Platform::Mediation());
    ads->mode = driver.Options().ads;
    if (driver.Options().consent == DriveOptions::Consent::Accept) driver.OnFrame.Add(&driver, [] { AcceptConsent(); });

    driver.OnState.Add(&driver, [ads](Json& state) {
        state["ad"] = ads->IsCardShown();
        state["banner"] = ads->IsBannerShown();
    });
}

}  // namespace Inkvale
