#pragma once

#include <functional>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Math.h"

namespace Inkvale {

class LevelTarget;

/// Decides when a figure counts as having left the game zone.
class IFieldCheckRule : public IInitializable, public IDeinitializable {
public:
    using IsOutOfZone = std::function<bool(Vector3)>;

    virtual bool IsMatching(LevelTarget* checkingObject) = 0;
};

}  // namespace Inkvale
