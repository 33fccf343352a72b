#pragma once

#include "core/services/IMemoryWarning.h"

namespace Inkvale {

/// Saves the player's state when memory is short, as the system may then end the game.
class MemoryWarningService final : public Object, public IMemoryWarning {
public:
    MemoryWarningService();

private:
    void Native_OnMemoryWarning();
};

}  // namespace Inkvale
