#pragma once

#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponent.h"

namespace Inkvale {

class LaserLevelObject;

/// One behaviour of a laser.
class LaserComponent : public LevelObjectComponent {
public:
    virtual void Initialize(LaserLevelObject* owner);

protected:
    Ref<LaserLevelObject> laser;
};

}  // namespace Inkvale
