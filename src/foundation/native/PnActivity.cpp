/*
 * Forwards the game's requests to static methods of the Java helper class through
 * PnAndroidJavaSingletone, and brings visibility changes back through a proxy. The first
 * subscription to OnChangeVisibleState makes RegisterVisibilityCallback hand that proxy over;
 * InvokeOnChangeVisibleState then raises the event as long as it has handlers. ShowPopup sorts its
 * buttons into fixed slots before the call.
 */
#include "foundation/native/PnActivity.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/native/PnAndroidJavaCallback.h"
#include "foundation/native/PnAndroidJavaSingletone.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

namespace {

using Java = PnAndroidJavaSingletone<PnActivity>;

constexpr std::size_t ButtonCount = 3;

}  // namespace

void PnActivity::RegisterVisibilityCallback() {
    // The event runs this under its lock ahead of adding the handler, so only an Add that finds no
    // handlers sets the callback. Calling Add or Remove on the event from here would deadlock.
    if (OnChangeVisibleState.HasHandlers()) return;
    // ProxyCallback keeps its default AtOnce, so the state arrives on the calling thread without
    // waiting for the main one.
    Java::CallStatic("PnActivitySetCallbackChangeVisibleState",
                     {PnAndroidJavaCallback::ProxyCallback(Callback<bool>(InvokeOnChangeVisibleState))});
}

void PnActivity::InvokeOnChangeVisibleState(bool isVisible) {
    if (!OnChangeVisibleState.HasHandlers()) return;
    if (!isVisible) {
        OnChangeVisibleState.Raise(false);
        return;
    }
    // Leaving is heard on the Android side's thread, before the app is suspended; a return only on the main thread.
    // So a return and a leave within one frame are heard as the leave and then the return.
    Scheduler::Instance()->CallMethodWithDelay(Scheduler::Instance(),
                                               Callback<>([] { OnChangeVisibleState.Raise(true); }), 0);
}

bool PnActivity::IsNeedUpdate() {
    return Java::CallStatic<bool>("PnActivityIsNeedToUpdate");
}

void PnActivity::SetDebugEnable(bool value) {
    Java::CallStatic("PnActivitySetDebugEnable", {value});
}

bool PnActivity::IsReferrerInfoValid() {
    return Java::CallStatic<bool>("PnActivityGetIsReferrerInfoValid");
}

std::string PnActivity::ReferrerScheme() {
    return Java::CallStatic<std::string>("PnActivityGetReferrerScheme");
}

std::string PnActivity::ReferrerInfo() {
    return Java::CallStatic<std::string>("PnActivityGetReferrerInfo");
}

std::string PnActivity::ReferrerString() {
    return Java::CallStatic<std::string>("PnActivityGetReferrerString");
}

void PnActivity::ProcessReferrer() {
    Java::CallStatic("PnActivityProcessReferrer");
}

void PnActivity::ShowToast(const std::string& text) {
    Java::CallStatic("PnActivityShowToast", {text});
}

void PnActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           std::span<const PnAndroidButtonOnPopup> buttons, bool isBoldAcceptButton) {
    CustomDebug::Log("ShowPopup " + title + ": " + message);

    // Slots that no button fills keep an empty label and a default NativeValue, so the Java call
    // gets the same number of arguments for zero buttons as for three.
    std::vector<std::string> labels(ButtonCount);
    std::array<NativeValue, ButtonCount> proxies;
    for (const PnAndroidButtonOnPopup& button : buttons) {
        // A negative index turns into a huge unsigned value, so the one check below drops it as
        // well as 3 and above.
        const auto index = static_cast<std::size_t>(button.index);
        if (index >= ButtonCount) continue;
        labels[index] = button.label;
        proxies[index] = PnAndroidJavaCallback::ProxyCallback(button.clickCallback);
    }
    Java::CallStatic("PnActivityShowPopup",
                     {title, message, isCancelable, labels, proxies[0], proxies[1], proxies[2], isBoldAcceptButton});
}

}  // namespace Inkvale
