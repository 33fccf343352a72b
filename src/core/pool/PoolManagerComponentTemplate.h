#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class PoolManager;

/// The base of the pool manager's add-ons. One that is an `IUpdatable` is ticked on scaled time.
class PoolManagerComponentTemplate : public Object {
public:
    virtual void Initialize(PoolManager* manager);

protected:
    Ref<PoolManager> poolManager;
};

}  // namespace Inkvale
