#pragma once

#include "levels/endhandlers/TargetsEndHandler.h"

namespace Inkvale {

/// An ordinary level, which is lost at once when a friend is hit.
class CommonLevelEndHandler : public TargetsEndHandler {
public:
    using TargetsEndHandler::TargetsEndHandler;

private:
    void OnFriendHit() override;
    void OnWon() override;
    bool IgnoresHitsIn(LevelState state) const override;
};

}  // namespace Inkvale
