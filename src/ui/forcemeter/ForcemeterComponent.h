#pragma once

#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponent.h"

namespace Inkvale {

class ForcemeterLevelObject;

/// One behaviour of the force-meter machine.
class ForcemeterComponent : public LevelObjectComponent {
public:
    virtual void Initialize(ForcemeterLevelObject* owner);

protected:
    Ref<ForcemeterLevelObject> forcemeter;
};

}  // namespace Inkvale
