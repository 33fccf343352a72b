/*
 * Runs the cycle of load, show, hide and reload for an editor ad format without a network.
 * Initialize schedules a response, the response marks the ad as loaded, a successful show clears
 * the mark, and the canvas's hide event schedules the next load. The results are also passed on to
 * the base class.
 */
#pragma once

#include "foundation/ads/editor/AdvertisingEditorCanvas.h"
#include "foundation/ads/services/IAdvertisingService.h"
#include "foundation/ads/services/ModuleImplementors.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

/// What the editor's three formats share: an ad "loads" a while after the start and after each close.
template <class Base>
class EditorModuleImplementor : public Base, public IAdsInitializer {
public:
    void Initialize() override { LoadAfter(moduleSettings.firstLoadDelay); }

    void Invoke_OnAdRespond(int delay, AdActionResultType result, std::string errorDescription,
                            std::string adIdentifier) override {
        // Set before the base passes the result on, so a listener that asks for the ad at once
        // finds it available. A failure leaves the flag as it was.
        if (result == AdActionResultType::Success) isLoaded = true;
        Base::Invoke_OnAdRespond(delay, result, std::move(errorDescription), std::move(adIdentifier));
    }

    void Invoke_OnAdShow(AdActionResultType result, int delay, std::string errorDescription,
                         std::string adIdentifier) override {
        // A failed show leaves the ad loaded, so it can be tried again without a new load.
        if (result == AdActionResultType::Success) isLoaded = false;
        Base::Invoke_OnAdShow(result, delay, std::move(errorDescription), std::move(adIdentifier));
    }

protected:
    EditorModuleImplementor(IAdvertisingService& service, const AdvertisingEditorSettings& settings,
                            const AdModuleSettings& moduleSettings)
        : Base(service), settings(settings), moduleSettings(moduleSettings) {
        AdvertisingEditorCanvas::OnEditorAdHide.Add(this, &EditorModuleImplementor::Canvas_OnEditorAdHide);
    }

    AdvertisingEditorCanvas::ShowCallback OnShown() { return {this, &EditorModuleImplementor::Invoke_OnAdShow}; }

    const AdvertisingEditorSettings& settings;
    const AdModuleSettings& moduleSettings;
    bool isLoaded = false;

private:
    void LoadAfter(int seconds) {
        // The wait is also reported as the delay: a load after 5 seconds carries a 5 in its
        // response.
        const auto respond = [this, seconds] { Invoke_OnAdRespond(seconds, AdActionResultType::Success, "", ""); };
        Scheduler::Instance()->CallMethodWithDelay(this, respond, static_cast<float>(seconds));
    }

    void Canvas_OnEditorAdHide(Inkvale::AdModule adModule, AdActionResultType result) {
        // The editor's modules share one event. Without this test, closing an interstitial would
        // also reload the banner.
        if (adModule != this->AdModule()) return;
        this->Invoke_OnAdHide(result, "", AdvertisingEditorCanvas::AdIdentifier);
        // The next load is scheduled whatever the result of the close was.
        LoadAfter(moduleSettings.reloadDelay);
    }
};

}  // namespace Inkvale
