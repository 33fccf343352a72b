#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Rect.h"

namespace Inkvale {

/// The operating system's toasts and popups, drawn over the game in its own window. Neither stops the frames.
class SystemDialogs final : public Object {
public:
    struct Button {
        std::string label;
        Callback<> onClick;
    };

    struct Popup {
        std::string title;
        std::string message;
        std::vector<Button> buttons;
        /// A touch beside it, or the back key, closes it.
        bool isCancelable = false;
    };

    SystemDialogs();

    /// Replaces the toast on screen.
    void ShowToast(std::string text);
    /// A popup takes all input until it closes; further ones wait their turn.
    void ShowPopup(Popup popup);

    /// Empty and null when there is none.
    const std::string& Toast() const { return toast; }
    const Popup* OpenPopup() const { return popups.empty() ? nullptr : &popups.front(); }
    /// Where a button of the open popup is, in screen pixels.
    Rect ButtonRect(std::size_t index) const;

private:
    void TakeInput();
    void Draw() const;
    static Rect PanelRect();

    std::deque<Popup> popups;
    std::string toast;
    double toastEnd = 0;
};

}  // namespace Inkvale
