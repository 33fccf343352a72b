#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Leads from the end of a level to whatever the player sees next. Only its pending callbacks own it.
class ILevelFinisher : public Object {
public:
    /// Calls `onFinished` once, before it loads anything. That call drops the level's context and progress.
    virtual void FinishLevel(Callback<> onFinished) = 0;
    /// Chooses what follows the level where that depends on where the player stands: called as the level's gain is
    /// decided, before it is the player's, and possibly well before `FinishLevel`.
    virtual void Plan() {}
};

}  // namespace Inkvale
