#pragma once

#include "engine/base/Object.h"

namespace Inkvale {

/// One behaviour of a `ComponentLevelObject`: a plain object that its owner makes, enables and disables.
class LevelObjectComponent : public Object {
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace Inkvale
