/*
 * Serves the shell's requests through SDL, and links through DesktopOpener. Once a link has been
 * started, GameWindow::Handle receives a background and then a foreground event, as if the player
 * had left the game and come back.
 */
#include "platform/desktop/DesktopShell.h"

#include <SDL.h>

#include "platform/desktop/DesktopOpener.h"

namespace Inkvale {

bool DesktopShell::OpenUrl(const std::string& url) {
    if (!DesktopOpener::Start(url)) return false;

    // Queued, so that the notices come between two frames and not inside the caller.
    for (const SDL_EventType notice : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event event{.type = notice};
        SDL_PushEvent(&event);
    }
    return true;
}

std::string DesktopShell::Clipboard() const {
    // SDL allocates the text, so it goes back through SDL_free, after its characters are copied
    // into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopShell::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopShell::SetScreenAlwaysOn(bool isAlwaysOn) {
    isAlwaysOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Inkvale
