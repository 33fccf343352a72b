#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace Inkvale {

/// The operating system's popups. On this platform only the one without buttons is shown, and it cannot be hidden.
/// Each show and hide raises std::logic_error until Initialize has run.
class PnSystemPopupManager {
public:
    using Text = std::optional<std::string>;

    static constexpr const char* NoSystemPopupManagerText = "PnSystemPopupManager: You need to Initialize() it first!";

    static void Initialize();

    static void ShowPopupWithoutButtons(const Text& title, const Text& message);
    static void HidePopupWithoutButtons() { CheckInitialization(); }
    static void ShowPopUp(const Text& title, const Text& message, const Text& buttonTitle, Callback<> callback) {
        CheckInitialization();
    }
    static void ShowPopUpWithTwoButtons(const Text& title, const Text& message, const Text& firstButtonTitle,
                                        const Text& secondButtonTitle, Callback<> firstButtonCallback,
                                        Callback<> secondButtonCallback, bool isVerticalLayout,
                                        bool isSecondButtonBold) {
        CheckInitialization();
    }

    /// Keeps the callback under a new name, by which native code can call it once. An absent one gets no name.
    static std::string CheckCallback(Callback<> callback);
    static void PopUpManagerCallback(const std::string& callbackName);

private:
    static void CheckInitialization();
    static std::string CheckText(const Text& value);
};

}  // namespace Inkvale
