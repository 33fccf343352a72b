#pragma once

#include <vector>

#include "core/enums/ProjectileType.h"
#include "objects/damage/TriggerEnterComponent.h"

namespace Inkvale {

class CollidableObject;

/// Breaks a prop as soon as a projectile of one of the listed types touches it.
class WeaponDestroy : public TriggerEnterComponent {
public:
    WeaponDestroy() = default;
    explicit WeaponDestroy(std::vector<ProjectileType> projectileTypes) : projectileTypes(std::move(projectileTypes)) {}

    void Fields(FieldVisitor& visit) override;

protected:
    virtual void PerformObjectDestroy();

private:
    void OnTriggerEnter(const CollidableObject& other) override;

    std::vector<ProjectileType> projectileTypes;
};

}  // namespace Inkvale
