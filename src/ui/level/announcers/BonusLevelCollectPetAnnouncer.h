#pragma once

#include "ui/level/announcers/BonusLevelFinishedAnnouncer.h"

namespace Inkvale {

/// Closes a bonus level in which a pet was won.
class BonusLevelCollectPetAnnouncer final : public BonusLevelFinishedAnnouncer {
public:
    using BonusLevelFinishedAnnouncer::BonusLevelFinishedAnnouncer;

private:
    bool CanShowAnnouncer() const override { return !BonusLevelFinishedAnnouncer::CanShowAnnouncer(); }
};

}  // namespace Inkvale
