#pragma once

#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponent.h"

namespace Inkvale {

/// A behaviour that knows its owner, a T.
template <class T>
class LevelObjectComponentTemplate : public LevelObjectComponent {
public:
    virtual void Initialize(T* owner) { levelObject = owner; }

protected:
    Ref<T> levelObject;
};

}  // namespace Inkvale
