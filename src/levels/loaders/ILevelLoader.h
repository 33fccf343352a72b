#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Brings up what the player must see between a level's load and its play. Only its pending callbacks own it.
class ILevelLoader : public Object {
public:
    virtual void LoadLevel(Callback<> onLoaded) = 0;
};

}  // namespace Inkvale
