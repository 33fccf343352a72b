#pragma once

#include "ui/level/announcers/ScreenAnnouncer.h"

namespace Inkvale {

/// Opens a bonus level.
class BonusLevelAnnouncer final : public ScreenAnnouncer {
public:
    BonusLevelAnnouncer(AnimatorView* screen, Transform* animatable);
};

}  // namespace Inkvale
