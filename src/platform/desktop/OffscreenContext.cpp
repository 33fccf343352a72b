#include "platform/desktop/OffscreenContext.h"

#include <SDL.h>

#include "platform/desktop/GlWindow.h"

namespace Inkvale {

OffscreenContext::OffscreenContext(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A test or a script must still end on Ctrl-C, which SDL would turn into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    window = std::make_unique<GlWindow>("", width, height, SDL_WINDOW_HIDDEN);
}

OffscreenContext::~OffscreenContext() = default;

}  // namespace Inkvale
