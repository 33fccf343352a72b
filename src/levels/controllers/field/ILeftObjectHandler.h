#pragma once

namespace Inkvale {

class LevelTarget;

/// Says what becomes of a figure that has left the game zone, or been killed.
class ILeftObjectHandler {
public:
    virtual ~ILeftObjectHandler() = default;
    virtual void HandleLeftTarget(LevelTarget* leftTarget) = 0;
    virtual void HandleKilledTarget(LevelTarget* killedTarget) = 0;
};

}  // namespace Inkvale
