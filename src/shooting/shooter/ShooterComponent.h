#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class Shooter;

/// One behaviour of a shooter. It goes through all three steps again before every stroke.
class ShooterComponent : public Object {
public:
    virtual void Initialize(Shooter* owner);
    virtual void StartGame() = 0;
    virtual void Deinitialize() = 0;

protected:
    Ref<Shooter> shooter;
};

}  // namespace Inkvale
