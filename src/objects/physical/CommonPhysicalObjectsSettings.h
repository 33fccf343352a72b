/*
 * Holds the tables that describe props, along with a few values common to them all. The rows are
 * plain data, and the const methods join them into volume, mass, strength and sound for a given
 * kind. Nothing is cached, so a changed row shows in the next call.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

class PhysicalLevelObjectData;
class Sprite;

/// What each kind of prop weighs, withstands, looks and sounds like. A missing row is logged and counts as 0.
class CommonPhysicalObjectsSettings final : public Asset {
public:
    struct MaterialData {
        void Fields(FieldVisitor& visit);

        PhysicalLevelObjectType type = PhysicalLevelObjectType::None;
        // Mass per unit of volume, before the massMultiplier of the exact kind.
        float tileWeight = 0;
        // Strength per unit of mass.
        float strengthCoefficient = 0;
    };
    struct SizeData {
        void Fields(FieldVisitor& visit);

        PhysicalLevelObjectSizeType type = PhysicalLevelObjectSizeType::None;
        // Shared by all props of this size; volumeMultiplier then adjusts it for each kind.
        float volume = 0;
    };
    // One exact kind of prop, found by type, sizeType and shapeType together. The multipliers
    // start at 1, so a row that leaves them alone passes on the figures from the material and size
    // tables unchanged.
    struct Data {
        void Fields(FieldVisitor& visit);

        PhysicalLevelObjectType type = PhysicalLevelObjectType::None;
        PhysicalLevelObjectSizeType sizeType = PhysicalLevelObjectSizeType::None;
        PhysicalLevelObjectShapeType shapeType = PhysicalLevelObjectShapeType::None;
        float volumeMultiplier = 1;
        float massMultiplier = 1;
        float strengthMultiplier = 1;
        int hitsForDestroy = 0;
        float damageConversionImpulsMultiplier = 1;
        float allLimbsChopOffDamageConversionImpulsMultiplier = 1;
        std::vector<Ref<Sprite>> sprites;
    };
    // Both multipliers start at 0, unlike the 1 that stands in for a missing row, so a new row
    // needs a value for each.
    struct CorrosiveData {
        void Fields(FieldVisitor& visit);

        PhysicalLevelObjectType type = PhysicalLevelObjectType::None;
        float acidCorrosiveVolumeMultiplier = 0;
        float laserCorrosiveVolumeMultiplier = 0;
    };
    // One step of loudness. A material may have several, and their order in soundData matters.
    struct SoundData {
        void Fields(FieldVisitor& visit);

        PhysicalLevelObjectType type = PhysicalLevelObjectType::None;
        // The impulse must be greater than this for the row to apply; an equal one is not enough.
        float impuls = 0;
        float volume = 0;
    };

    void Fields(FieldVisitor& visit) override;

    const MaterialData* FindMaterialData(PhysicalLevelObjectType type) const;
    const SizeData* FindSizeData(PhysicalLevelObjectSizeType sizeType) const;
    const Data* FindData(const PhysicalLevelObjectData& kind) const;
    const std::vector<Ref<Sprite>>* GetSprites(const PhysicalLevelObjectData& kind) const;

    float CalculateVolume(const PhysicalLevelObjectData& kind) const;
    float CalculateMass(const PhysicalLevelObjectData& kind) const;
    float CalculateStrength(const PhysicalLevelObjectData& kind) const;
    int GetMaxHitsForDestroy(const PhysicalLevelObjectData& kind) const;
    float GetDamageImpulsMultiplier(const PhysicalLevelObjectData& kind) const;
    float GetAllLimbsChopOffDamageImpulsMultiplier(const PhysicalLevelObjectData& kind) const;

    /// Empty for a shape that makes no sound.
    static std::string GetImpulsSoundKey(const PhysicalLevelObjectData& kind);
    // Gives 1 when no row applies, as for a material without any.
    float GetImpulsSoundVolume(float impuls, const PhysicalLevelObjectData& kind) const;
    /// Both are 1 for a material without a row.
    float FindCorrosiveMultiplier(const PhysicalLevelObjectData& kind) const;
    float FindLaserCorrosiveMultiplier(const PhysicalLevelObjectData& kind) const;

    std::vector<MaterialData> materialData;
    std::vector<SizeData> sizeData;
    std::vector<Data> objectsData;
    float gravityScale = 0;
    float corrosiveFactorToDisableObjectVisual = 0;
    /// The share of a laser's dissolving time over which the sprite fades.
    float laserFactorToDisableObjectVisual = 0;
    std::vector<CorrosiveData> corrosiveData;
    std::vector<SoundData> soundData;
    // The slowest speed that still knocks: with the default, 1.9 is silent and 2 is heard.
    float velocityForHitSound = 2;
    /// The force, for one step, with which a pet pushes metal.
    float petsImpulsMagnitude = 0;
};

}  // namespace Inkvale
