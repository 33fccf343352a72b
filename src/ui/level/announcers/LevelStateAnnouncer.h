#pragma once

#include "core/level/LevelState.h"
#include "ui/level/announcers/Announcer.h"

namespace Inkvale {

/// A banner that comes when the level reaches a state.
class LevelStateAnnouncer : public Announcer {
public:
    void Deinitialize() override;

protected:
    LevelStateAnnouncer(bool isEnabled, LevelState trigger, Transform* animatable, const VectorAnimation& animation,
                        std::string_view effectKey = {});
};

}  // namespace Inkvale
