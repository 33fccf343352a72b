#pragma once

#include <vector>

#include "levels/lasers/LaserComponent.h"

namespace Inkvale {

class ILaserDestroyable;

/// Burns each thing that the ray touches once, and a boss for as long as it is touched.
class LaserObjectsDestroyComponent final : public LaserComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    struct Victim {
        Ref<ILaserDestroyable> object;
        /// A projectile that has been to its pool and back is a new victim.
        unsigned flightNumber = 0;
    };

    void Laser_OnObjectHitted(ILaserDestroyable* hitted);

    std::vector<Victim> alreadyHittedObjects;
};

}  // namespace Inkvale
