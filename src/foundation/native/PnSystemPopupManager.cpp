/*
 * Shows the popup without buttons through PnActivity, and keeps callbacks by generated name until
 * native code asks for them. Initialize must come first for the popup, but CheckCallback and
 * PopUpManagerCallback work without it.
 */
#include "foundation/native/PnSystemPopupManager.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Guid.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/native/PnActivity.h"

namespace Inkvale {

namespace {

struct Popups {
    bool isInitialized = false;
    std::map<std::string, Callback<>> sendersCallback;
};

}  // namespace

void PnSystemPopupManager::Initialize() {
    ClassWide<Popups>().isInitialized = true;
}

void PnSystemPopupManager::ShowPopupWithoutButtons(const Text& title, const Text& message) {
    CheckInitialization();
    PnActivity::ShowPopup(CheckText(title), CheckText(message), false, {}, false);
}

std::string PnSystemPopupManager::CheckCallback(Callback<> callback) {
    if (!callback) return {};
    std::string name = Guid::NewGuid().ToString();
    ClassWide<Popups>().sendersCallback[name] = std::move(callback);
    return name;
}

void PnSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    // The entry leaves the map before the call, so a repeated or unknown name does nothing, and
    // the callback can store new ones while it runs.
    if (const auto entry = ClassWide<Popups>().sendersCallback.extract(callbackName)) entry.mapped()();
}

void PnSystemPopupManager::CheckInitialization() {
    if (!ClassWide<Popups>().isInitialized) throw std::logic_error(NoSystemPopupManagerText);
}

std::string PnSystemPopupManager::CheckText(const Text& value) {
    // A missing text is only warned about; the popup is still shown, with an empty text in its
    // place.
    if (!value) CustomDebug::LogWarning("Provided value is null");
    return value.value_or("");
}

}  // namespace Inkvale
