#pragma once

#include "ui/level/announcers/LevelStateAnnouncer.h"

namespace Inkvale {

/// Celebrates the fall of the boss.
class BossDefeatedAnnouncer final : public LevelStateAnnouncer {
public:
    explicit BossDefeatedAnnouncer(Transform* animatable);
};

}  // namespace Inkvale
