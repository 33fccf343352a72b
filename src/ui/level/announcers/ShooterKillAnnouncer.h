#pragma once

#include "ui/level/announcers/LevelStateAnnouncer.h"

namespace Inkvale {

/// Tells that the shooter was hit, in boss levels only.
class ShooterKillAnnouncer final : public LevelStateAnnouncer {
public:
    explicit ShooterKillAnnouncer(Transform* animatable);
};

}  // namespace Inkvale
