#pragma once

#include "levels/endhandlers/TargetsEndHandler.h"

namespace Inkvale {

/// A boss level of the drawing mode. It is never lost: after a friend's death the next stroke replays the stage. It
/// is won as the boss falls at its last stage: nothing else in the level pays, so its end is the player's then.
class BossLevelEndHandler final : public TargetsEndHandler {
public:
    using TargetsEndHandler::TargetsEndHandler;

private:
    void OnFriendHit() override {}
    void OnWon() override;
    bool IsWonAtTheFall(const LevelContext&) const override { return true; }
};

}  // namespace Inkvale
