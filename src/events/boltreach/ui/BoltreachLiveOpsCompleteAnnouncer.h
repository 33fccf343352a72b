#pragma once

#include "ui/level/announcers/ScreenAnnouncer.h"

namespace Inkvale {

/// Tells, on the map of the aiming modes, that the present mode is completed.
class BoltreachLiveOpsCompleteAnnouncer final : public ScreenAnnouncer {
public:
    BoltreachLiveOpsCompleteAnnouncer(AnimatorView* screen, Transform* animatable, bool isCurrentLiveOpsCompleted);
};

}  // namespace Inkvale
