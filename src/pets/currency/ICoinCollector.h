#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

/// Something that picks up the coins that it touches.
class ICoinCollector {
public:
    virtual ~ICoinCollector() = default;
    virtual Vector2 CurrentPosition() const = 0;
};

}  // namespace Inkvale
