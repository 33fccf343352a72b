#pragma once

#include "core/animation/CameraShakeSettings.h"
#include "core/settings/SettingsAssetData.h"
#include "levels/collisions/CollidableObjectType.h"

namespace Inkvale {

struct ProjectileSmashShakeData : SettingsAssetBaseData<CollidableObjectType> {
    void Fields(FieldVisitor& visit);

    CameraShakeSettings::Shake shake;
};

/// How the camera shakes when a projectile breaks on each kind of thing.
class ProjectileSmashShakeSettings final : public SettingsAssetData<ProjectileSmashShakeData, CollidableObjectType> {
public:
    using Data = ProjectileSmashShakeData;

    /// Null for a kind without a row.
    const CameraShakeSettings::Shake* FindShake(CollidableObjectType type) const;
};

}  // namespace Inkvale
