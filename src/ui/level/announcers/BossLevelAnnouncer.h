#pragma once

#include "ui/level/announcers/ScreenAnnouncer.h"

namespace Inkvale {

/// Opens a boss level.
class BossLevelAnnouncer final : public ScreenAnnouncer {
public:
    BossLevelAnnouncer(AnimatorView* screen, Transform* animatable);
};

}  // namespace Inkvale
