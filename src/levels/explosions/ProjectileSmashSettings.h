#pragma once

#include "core/animation/NumberAnimation.h"
#include "core/settings/SettingsAssetData.h"
#include "levels/collisions/CollidableObjectType.h"

namespace Inkvale {

struct ProjectileSmashData : SettingsAssetBaseData<CollidableObjectType> {
    void Fields(FieldVisitor& visit);

    NumberAnimation gravityScaleAnimation;
    /// The share of its speed that the projectile keeps.
    float savedVelocityPart = 0;
    /// An impulse away from what it met.
    float aditionalSmashForce = 0;
    /// An impulse.
    float torque = 0;
};

/// How a broken projectile is thrown off each kind of thing. A kind without a row gives null or 0.
class ProjectileSmashSettings final : public SettingsAssetData<ProjectileSmashData, CollidableObjectType> {
public:
    using Data = ProjectileSmashData;

    const NumberAnimation* FindSmashGravityScaleAnimation(CollidableObjectType type) const;
    float FindAdditionalSmashForce(CollidableObjectType type) const;
    float FindAdditionalTorque(CollidableObjectType type) const;
    float FindSavedVelocityPart(CollidableObjectType type) const;
};

}  // namespace Inkvale
