#pragma once

#include "ui/level/announcers/ScreenAnnouncer.h"

namespace Inkvale {

/// Warns that the level holds hostages.
class HostageLevelAnnouncer final : public ScreenAnnouncer {
public:
    HostageLevelAnnouncer(AnimatorView* screen, Transform* animatable);
};

}  // namespace Inkvale
