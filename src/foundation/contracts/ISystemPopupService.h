/*
 * Abstract interface to system dialogs, either without buttons, shown and hidden by the caller, or
 * with one or two buttons that each have a callback.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace Inkvale {

/// The operating system's own dialogs.
class ISystemPopupService {
public:
    using Text = std::optional<std::string>;

    virtual ~ISystemPopupService() = default;

    // There is no callback here, so the caller ends this dialog through HidePopupWithoutButtons.
    virtual void ShowPopupWithoutButtons(const Text& title, const Text& message) = 0;
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const Text& title, const Text& message, const Text& buttonTitle, Callback<> callback) = 0;
    virtual void ShowPopUpWithTwoButtons(const Text& title, const Text& message, const Text& firstButtonTitle,
                                         const Text& secondButtonTitle, Callback<> firstButtonCallback,
                                         Callback<> secondButtonCallback, bool isVerticalLayout,
                                         bool isSecondButtonBold) = 0;
};

}  // namespace Inkvale
