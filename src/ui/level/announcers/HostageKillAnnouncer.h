#pragma once

#include "ui/level/announcers/LevelStateAnnouncer.h"

namespace Inkvale {

/// Tells that a hostage was hit.
class HostageKillAnnouncer final : public LevelStateAnnouncer {
public:
    explicit HostageKillAnnouncer(Transform* animatable);
};

}  // namespace Inkvale
