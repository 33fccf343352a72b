#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "levels/perfects/PerfectType.h"

namespace Inkvale {

class FieldVisitor;
enum class ProjectileType;

INKVALE_ENUM(LevelTargetLimbType, None = 0, Limb = 1, Body = 2);

/// How much projectiles hurt, and what it takes to kill a figure or to part it from a limb. Damage and impulse share
/// one scale.
class LevelTargetSettings final : public Asset {
public:
    struct ProjectileData {
        void Fields(FieldVisitor& visit);

        ProjectileType projectileType{};
        float baseDamageForLimb = 0;
        /// Given to each ragdoll part that it touches.
        float projectileCollisionImpuls = 0;
    };

    struct LimbData {
        void Fields(FieldVisitor& visit);

        LevelTargetLimbType limbType = LevelTargetLimbType::None;
        std::string rootBone;
        float damageToChopOffAllLimbs = 0;
        float damageToChopOff = 0;
        float damageToExplode = 0;
        float damageMultiplier = 0;
        PerfectType perfectTypeOnProjectileCollision = PerfectType::None;
        std::string chopOffEffectOnBodyKey;
        std::string chopOffEffectOnLimbKey;
        std::string explodeLimbKey;
        std::string acidDropEffectKey = "FxAcidDestroedCharacterLimb";
        std::string laserDestroyedEffectKey;
    };

    struct LimbPartData {
        void Fields(FieldVisitor& visit);

        std::string rootBone;
        float impulsMultiplier = 0;
    };

    /// The angular impulse that a bone gets as the ragdoll starts.
    struct BoneTorque {
        void Fields(FieldVisitor& visit);

        std::string boneName;
        float force = 0;
    };

    void Fields(FieldVisitor& visit) override;

    /// These log a missing row and give null.
    const ProjectileData* FindProjectileData(ProjectileType type) const;
    const LimbData* FindLimbData(std::string_view bone) const;
    const LimbPartData* FindLimbPartData(std::string_view bone) const;

    bool IsLimbDataExists(std::string_view bone) const;
    /// Whether that limb can still earn perfects once its figure is dead.
    bool IsPerfectsBoneWhenHitted(std::string_view bone) const;

    float minDamageToDie = 0;
    std::vector<ProjectileData> projectilesData;
    std::vector<LimbData> limbData;
    std::vector<LimbPartData> limbPartsData;
    std::vector<BoneTorque> bonesTorque;
    float hittedMinDamageForSkyFallPerfect = 0;
    /// A fall up to this is only a stumble.
    float minDamageForSkyFallPerfect = 0;
    float hittedMinDamageForObjectDropPerfect = 0;
    std::vector<std::string> hittedBonesNamesForPerfects;
};

}  // namespace Inkvale
