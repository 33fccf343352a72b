#include "platform/SystemDialogs.h"

#include "engine/base/Time.h"

namespace Inkvale {

SystemDialogs::SystemDialogs() = default;

void SystemDialogs::ShowToast(std::string text) {
    toast = std::move(text);
    toastEnd = Time::UnscaledNow() + 2;
}

void SystemDialogs::ShowPopup(Popup popup) {
    popups.push_back(std::move(popup));
}

}  // namespace Inkvale
