#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// How the announcements of a level move.
class AnnouncerSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    /// The scales of the in-level screen's banners. A banner hides when its animation ends, so each rises, holds and
    /// falls.
    VectorAnimation commonAnnouncer;
    VectorAnimation bonusLevelAnnouncer;
    VectorAnimation bossLevelAnnouncer;
    VectorAnimation bossDefeatAnnouncer;
    VectorAnimation bonusLevelStartDrawAnnouncer;
    VectorAnimation bonusLevelFinishedAnnouncer;
};

}  // namespace Inkvale
