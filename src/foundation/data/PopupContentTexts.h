/*
 * Carries the four texts as plain public strings, set together by UpdateAll or one at a time by
 * chained With calls, which change this object and return a reference to it, not a copy.
 */
#pragma once

#include <string>

namespace Inkvale {

/// The texts of a system popup with two buttons.
struct PopupContentTexts {
    // The braces fill the fields in their order of declaration, so the arguments must keep that
    // order.
    void UpdateAll(std::string newHeader, std::string newMessage, std::string first, std::string second) {
        *this = {std::move(newHeader), std::move(newMessage), std::move(first), std::move(second)};
    }

    PopupContentTexts& WithHeader(std::string text) {
        header = std::move(text);
        return *this;
    }

    PopupContentTexts& WithMessage(std::string text) {
        message = std::move(text);
        return *this;
    }

    PopupContentTexts& WithFirstButtonText(std::string text) {
        firstButtonText = std::move(text);
        return *this;
    }

    PopupContentTexts& WithSecondButtonText(std::string text) {
        secondButtonText = std::move(text);
        return *this;
    }

    std::string header;
    std::string message;
    std::string firstButtonText;
    std::string secondButtonText;
};

}  // namespace Inkvale
