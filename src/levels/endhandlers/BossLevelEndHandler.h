#pragma once

#include "levels/endhandlers/TargetsEndHandler.h"

namespace Inkvale {

/// A boss level of the drawing mode. It is never lost: after a friend's death the next stroke replays the stage.
class BossLevelEndHandler final : public TargetsEndHandler {
public:
    using TargetsEndHandler::TargetsEndHandler;

private:
    void OnFriendHit() override {}
    void OnWon() override;
};

}  // namespace Inkvale
