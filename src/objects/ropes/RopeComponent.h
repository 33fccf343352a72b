#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponent.h"

namespace Inkvale {

class Rope;
class RopeSegment;

/// One behaviour of a rope. The events between them are class-wide, so each handler checks whose rope it is.
class RopeComponent : public LevelObjectComponent {
public:
    using Segments = std::vector<Ref<RopeSegment>>;

    virtual void Initialize(Rope* owner);

protected:
    Ref<Rope> rope;
};

}  // namespace Inkvale
