#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Leads from the end of a level to whatever the player sees next. Only its pending callbacks own it.
class ILevelFinisher : public Object {
public:
    /// Calls `onFinished` once, before it loads anything. That call advances the mode's index and drops the level's
    /// context and progress.
    virtual void FinishLevel(Callback<> onFinished) = 0;
};

}  // namespace Inkvale
