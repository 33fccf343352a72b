#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "levels/collisions/CollidableObjectType.h"

namespace Inkvale {

class PhysicalLevelObjectData;
enum class ProjectileType;

/// The blasts of dynamite props and of rockets, and what a blast can reach.
class DynamiteSettings final : public Asset {
public:
    struct ExplosionData {
        void Fields(FieldVisitor& visit);

        float radius = 0;
        /// The impulses on props and on the bodies of limbs.
        float explosionForce = 0;
        float enemyExplosionForce = 0;
        /// From 0 at the rim to 1 at the centre.
        Curve distanceDependence;
        /// Props of at most this strength break.
        float damage = 0;
        float enemyDamage = 0;
    };
    struct PhysicalObjectData {
        void Fields(FieldVisitor& visit);

        std::optional<ExplosionData> explosionData;
        Ref<PhysicalLevelObjectData> data;
    };
    struct ProjectilesData {
        void Fields(FieldVisitor& visit);

        std::optional<ExplosionData> explosionData;
        ProjectileType projectileType{};
    };

    static constexpr std::array ExplosibleTypes{CollidableObjectType::EnemyTrigger, CollidableObjectType::EnemyStand,
                                                CollidableObjectType::PhysicalObject, CollidableObjectType::Spikes};
    static LayerMask ExplosionMask();

    void Fields(FieldVisitor& visit) override;

    /// Both log a key without data, and give null.
    const ExplosionData* TryFindExplosionData(const PhysicalLevelObjectData& findData) const;
    const ExplosionData* TryFindExplosionData(ProjectileType projectileType) const;
    bool IsExplosionDataExists(const PhysicalLevelObjectData& findData) const { return Find(findData) != nullptr; }

private:
    const ExplosionData* Find(const PhysicalLevelObjectData& kind) const;

    std::vector<PhysicalObjectData> explosionDataList;
    std::vector<ProjectilesData> explosionProjectileDataList;
};

}  // namespace Inkvale
