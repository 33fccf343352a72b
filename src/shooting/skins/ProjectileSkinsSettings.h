/*
 * Holds the settings asset that ties weapon skins to their sprites, rig skins, sounds and effects.
 * Weapon look-ups start from a WeaponSkinType and may narrow the answer by a ShooterColorType.
 * Pull effects are a separate table, searched by a level object's data instead of a skin. Each
 * nested struct has its own Fields, through which a visitor reaches its members, and the tables
 * are private, so other code reads them through the const look-ups.
 */
#pragma once

#include <string>
#include <vector>

#include "core/settings/SkinsColorsData.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ISkeletonAnimation;
class PhysicalLevelObjectData;
class Sprite;
// The two enums are only declared here, which is enough to hold them by value, because a scoped
// enum without a stated base has int beneath it.
enum class PhysicalLevelObjectShapeType;
enum class PhysicalLevelObjectSizeType;

/// What each weapon skin and its projectile look and sound like. A look-up logs a skin without a record and answers
/// null, 0 or nothing.
class ProjectileSkinsSettings final : public Asset {
public:
    struct ProjectileColorsData {
        void Fields(FieldVisitor& visit);

        // A row left at this default belongs to None, not to a real colour.
        ShooterColorType colorType = ShooterColorType::None;
        Ref<Sprite> projectileSprite;
    };

    struct Data {
        void Fields(FieldVisitor& visit);
        std::string FindColorSkin(ShooterColorType colorType) const {
            return SkinsColorsData::FindSkinName(skinsData, colorType);
        }
        Ref<Sprite> FindProjectileSprite(ShooterColorType colorType) const;

        // A list, so that several skins can share one record and its sounds and effects.
        std::vector<WeaponSkinType> types;
        std::string vfxBoneName;
        std::string shotEffectKey;
        std::string trailName;
        std::string effectKeyOnSmash;
        std::string levelTargetCollisionSfx;
        std::string projectilesBetweenCollisionSfx;
        // Several keys, where the other sounds of a record have one each.
        std::vector<std::string> soundEffectKeyOnDestroy;
        std::string shotSoundEffectName;
        std::string reloadSoundEffectName;
        /// Where the aiming ray begins, from the start of the aim.
        float aimRayOffset = 0;
        /// The weapon's skin in the shooter's rig.
        std::vector<SkinsColorsData> skinsData;
        std::vector<ProjectileColorsData> projectilesData;
    };

    /// The gravity gun's effects on one shape and size of prop.
    struct ShapeTypeEffectsData {
        void Fields(FieldVisitor& visit);

        // Braces give the value 0, since no enumerator can be named from a bare declaration.
        PhysicalLevelObjectShapeType objectShapeType{};
        PhysicalLevelObjectSizeType objectSizeType{};
        std::string startEffectKey;
        std::string effectKey;
        // A scale of 1 on all three axes leaves the effect at its own size.
        Vector3 effectsScale{1};
    };

    struct PullEffectsData {
        void Fields(FieldVisitor& visit);

        std::vector<ShapeTypeEffectsData> shapeTypeEffectsData;
    };

    void Fields(FieldVisitor& visit) override;

    // Callers must test the pointer before they read a record through it.
    const Data* FindData(WeaponSkinType type) const;
    std::string GetShotEffectKey(WeaponSkinType type) const;
    std::string GetShotSoundEffectKey(WeaponSkinType type) const;
    std::string GetReloadSfxKey(WeaponSkinType type) const;
    std::string GetTrailEffectKey(WeaponSkinType type) const;
    std::string GetEffectOnSmashKey(WeaponSkinType type) const;
    std::string GetLevelTargetCollisionSfx(WeaponSkinType type) const;
    std::string GetProjectilesBetweenCollisionSfx(WeaponSkinType type) const;
    std::vector<std::string> GetDestroySoundEffectKeys(WeaponSkinType type) const;
    float GetAimRayOffset(WeaponSkinType type) const;
    Vector3 GetShotVfxPosition(ISkeletonAnimation* skeletonAnimation, WeaponSkinType type) const;
    std::string GetAssetSkin(WeaponSkinType weaponSkinType, ShooterColorType colorType) const;
    Ref<Sprite> GetProjectileSprite(WeaponSkinType weaponSkinType, ShooterColorType colorType) const;

    // Takes the whole object data because a row is told apart by both shape and size.
    const ShapeTypeEffectsData* FindPullEffectsData(const PhysicalLevelObjectData& objectData) const;
    std::string GetPullStartEffectKey(const PhysicalLevelObjectData& objectData) const;
    std::string GetPullEffectKey(const PhysicalLevelObjectData& objectData) const;
    Vector3 GetPullEffectScaleKey(const PhysicalLevelObjectData& objectData) const;

private:
    std::vector<Data> data;
    PullEffectsData pullEffectsData;
};

}  // namespace Inkvale
