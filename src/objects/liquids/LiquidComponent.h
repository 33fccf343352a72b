#pragma once

#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponent.h"

namespace Inkvale {

class LiquidLevelObject;

/// One behaviour of a pool.
class LiquidComponent : public LevelObjectComponent {
public:
    virtual void Initialize(LiquidLevelObject* owner);

protected:
    Ref<LiquidLevelObject> liquid;
};

}  // namespace Inkvale
