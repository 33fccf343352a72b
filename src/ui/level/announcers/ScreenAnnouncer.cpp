/*
 * Ties a banner to the start or the end of its screen's showing, by subscribing to just one of the
 * two events.
 */
#include "ui/level/announcers/ScreenAnnouncer.h"

#include "presentation/views/AnimatorView.h"

namespace Inkvale {

ScreenAnnouncer::ScreenAnnouncer(bool isEnabled, AnimatorView* screen, Moment moment, Transform* animatable,
                                 const VectorAnimation& animation, std::string_view effectKey)
    : Announcer(animatable, animation, effectKey), screen(screen) {
    if (!isEnabled || screen == nullptr) return;
    (moment == Moment::ShowBegin ? screen->OnShowBegin : screen->OnShowEnd).Add(this, &ScreenAnnouncer::Ready);
}

void ScreenAnnouncer::Deinitialize() {
    // Clears both events because the chosen moment is not kept after construction.
    if (screen) {
        screen->OnShowBegin.RemoveAll(this);
        screen->OnShowEnd.RemoveAll(this);
    }
    Announcer::Deinitialize();
}

}  // namespace Inkvale
