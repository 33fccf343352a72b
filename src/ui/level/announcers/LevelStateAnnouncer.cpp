/*
 * Turns one chosen level state into a ready signal, ignoring all other states.
 */
#include "ui/level/announcers/LevelStateAnnouncer.h"

#include "levels/Level.h"

namespace Inkvale {

LevelStateAnnouncer::LevelStateAnnouncer(bool isEnabled, LevelState trigger, Transform* animatable,
                                         const VectorAnimation& animation, std::string_view effectKey)
    : Announcer(animatable, animation, effectKey) {
    // A disabled banner still exists and can be hidden or deinitialised; it just never hears the
    // level.
    if (!isEnabled) return;
    Level::OnLevelStateChanged.Add(this, [this, trigger](LevelState state) {
        if (state == trigger) Ready();
    });
}

void LevelStateAnnouncer::Deinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
    Announcer::Deinitialize();
}

}  // namespace Inkvale
