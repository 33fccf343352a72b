/*
 * Works out the figures for a prop from separate tables: one by material, one by size, and one by
 * material, size and shape together. Volume feeds mass and mass feeds strength, so a change to a
 * size row carries through all three. The Find methods for those tables log a miss and return
 * null, which ValueOf turns into 0, so a single missing row makes a whole product 0. The corrosion
 * multipliers and the sound volume log nothing and fall back to 1.
 */
#include "objects/physical/CommonPhysicalObjectsSettings.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void CommonPhysicalObjectsSettings::MaterialData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("tileWeight", tileWeight);
    visit("strengthCoefficient", strengthCoefficient);
}

void CommonPhysicalObjectsSettings::SizeData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("volume", volume);
}

void CommonPhysicalObjectsSettings::Data::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("sizeType", sizeType);
    visit("shapeType", shapeType);
    visit("volumeMultiplier", volumeMultiplier);
    visit("massMultiplier", massMultiplier);
    visit("strengthMultiplier", strengthMultiplier);
    visit("hitsForDestroy", hitsForDestroy);
    visit("damageConversionImpulsMultiplier", damageConversionImpulsMultiplier);
    visit("allLimbsChopOffDamageConversionImpulsMultiplier", allLimbsChopOffDamageConversionImpulsMultiplier);
    visit("sprites", sprites);
}

void CommonPhysicalObjectsSettings::CorrosiveData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("acidCorrosiveVolumeMultiplier", acidCorrosiveVolumeMultiplier);
    visit("laserCorrosiveVolumeMultiplier", laserCorrosiveVolumeMultiplier);
}

void CommonPhysicalObjectsSettings::SoundData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("impuls", impuls);
    visit("volume", volume);
}

void CommonPhysicalObjectsSettings::Fields(FieldVisitor& visit) {
    visit("materialData", materialData);
    visit("sizeData", sizeData);
    visit("objectsData", objectsData);
    visit("gravityScale", gravityScale);
    visit("corrosiveFactorToDisableObjectVisual", corrosiveFactorToDisableObjectVisual);
    visit("laserFactorToDisableObjectVisual", laserFactorToDisableObjectVisual);
    visit("corrosiveData", corrosiveData);
    visit("soundData", soundData);
    visit("velocityForHitSound", velocityForHitSound);
    visit("petsImpulsMagnitude", petsImpulsMagnitude);
}

// The pointer leads into materialData itself, so it holds only until that vector is changed. The
// same goes for the other Find methods and their tables.
const CommonPhysicalObjectsSettings::MaterialData* CommonPhysicalObjectsSettings::FindMaterialData(
    PhysicalLevelObjectType type) const {
    const MaterialData* row = FindRow(materialData, &MaterialData::type, type);
    if (!row) CustomDebug::LogFormat("No data for physical object with type {0} don't exist", type);
    return row;
}

const CommonPhysicalObjectsSettings::SizeData* CommonPhysicalObjectsSettings::FindSizeData(
    PhysicalLevelObjectSizeType sizeType) const {
    const SizeData* row = FindRow(sizeData, &SizeData::type, sizeType);
    if (!row) CustomDebug::LogFormat("No data for physical object with type {0} don't exist", sizeType);
    return row;
}

const CommonPhysicalObjectsSettings::Data* CommonPhysicalObjectsSettings::FindData(
    const PhysicalLevelObjectData& kind) const {
    for (const Data& row : objectsData) {
        // All three parts must match; there is no fallback to a row that shares only the material.
        // With duplicates, the first row counts.
        if (row.type == kind.type && row.sizeType == kind.sizeType && row.shapeType == kind.shapeType) return &row;
    }
    CustomDebug::LogFormat(
        "No data for physical object with type {0} and size type {1}  and shape type {2} don't exist", kind.type,
        kind.sizeType, kind.shapeType);
    return nullptr;
}

// Null means that there is no row, while a row without art gives a pointer to an empty list, so a
// caller has to allow for both.
const std::vector<Ref<Sprite>>* CommonPhysicalObjectsSettings::GetSprites(const PhysicalLevelObjectData& kind) const {
    const Data* row = FindData(kind);
    return row ? &row->sprites : nullptr;
}

// A size of volume 4 with a volumeMultiplier of 0.5 gives 2.
float CommonPhysicalObjectsSettings::CalculateVolume(const PhysicalLevelObjectData& kind) const {
    return ValueOf(FindSizeData(kind.sizeType), &SizeData::volume) * ValueOf(FindData(kind), &Data::volumeMultiplier);
}

// Going on from a volume of 2, a tileWeight of 3 and a massMultiplier of 1.5 give a mass of 9.
float CommonPhysicalObjectsSettings::CalculateMass(const PhysicalLevelObjectData& kind) const {
    return CalculateVolume(kind) * ValueOf(FindMaterialData(kind.type), &MaterialData::tileWeight) *
           ValueOf(FindData(kind), &Data::massMultiplier);
}

// A mass of 9 with a strengthCoefficient of 2 and a strengthMultiplier of 1 gives 18. As strength
// grows with mass, raising massMultiplier also makes the prop stronger. A kind without a row in
// objectsData is logged three times here, once for each step from volume to strength.
float CommonPhysicalObjectsSettings::CalculateStrength(const PhysicalLevelObjectData& kind) const {
    return CalculateMass(kind) * ValueOf(FindMaterialData(kind.type), &MaterialData::strengthCoefficient) *
           ValueOf(FindData(kind), &Data::strengthMultiplier);
}

// A result of 0 can come from a missing row or from a row that kept its default.
int CommonPhysicalObjectsSettings::GetMaxHitsForDestroy(const PhysicalLevelObjectData& kind) const {
    return ValueOf(FindData(kind), &Data::hitsForDestroy);
}

// A missing row gives 0 here, not the 1 that a fresh Data row starts with.
float CommonPhysicalObjectsSettings::GetDamageImpulsMultiplier(const PhysicalLevelObjectData& kind) const {
    return ValueOf(FindData(kind), &Data::damageConversionImpulsMultiplier);
}

float CommonPhysicalObjectsSettings::GetAllLimbsChopOffDamageImpulsMultiplier(
    const PhysicalLevelObjectData& kind) const {
    return ValueOf(FindData(kind), &Data::allLimbsChopOffDamageConversionImpulsMultiplier);
}

// Size matters for spheres alone, and each size other than Big shares the small sphere's sounds.
std::string CommonPhysicalObjectsSettings::GetImpulsSoundKey(const PhysicalLevelObjectData& kind) {
    switch (kind.shapeType) {
        case PhysicalLevelObjectShapeType::Box:
        case PhysicalLevelObjectShapeType::Plank:
        case PhysicalLevelObjectShapeType::Spikes: return SoundGroupKeys::RandomBoxFallDownKeys();
        case PhysicalLevelObjectShapeType::Sphere:
            return kind.sizeType == PhysicalLevelObjectSizeType::Big ? SoundGroupKeys::RandomBigSphereFallDownKeys()
                                                                     : SoundGroupKeys::RandomSmallSphereFallDownKeys();
        default: return {};
    }
}

float CommonPhysicalObjectsSettings::GetImpulsSoundVolume(float impuls, const PhysicalLevelObjectData& kind) const {
    float volume = 1;
    for (const SoundData& row : soundData) {
        // The last matching row wins, not the highest, so a material's rows must stand in rising
        // order of impuls. With rows of 10 for 0.3 and 50 for 0.8, an impulse of 20 gives 0.3 and
        // one of 60 gives 0.8. If the two were swapped, 60 would give 0.3.
        if (row.type == kind.type && row.impuls < impuls) volume = row.volume;
    }
    return volume;
}

// Looks the row up directly, so a material that has none is not logged. The fallback covers only a
// missing row: one that exists but keeps its defaults gives 0.
float CommonPhysicalObjectsSettings::FindCorrosiveMultiplier(const PhysicalLevelObjectData& kind) const {
    return ValueOf(FindRow(corrosiveData, &CorrosiveData::type, kind.type),
                   &CorrosiveData::acidCorrosiveVolumeMultiplier, 1.0f);
}

// Reads the same row as the acid multiplier, so a row added for the sake of one decides the other
// too.
float CommonPhysicalObjectsSettings::FindLaserCorrosiveMultiplier(const PhysicalLevelObjectData& kind) const {
    return ValueOf(FindRow(corrosiveData, &CorrosiveData::type, kind.type),
                   &CorrosiveData::laserCorrosiveVolumeMultiplier, 1.0f);
}

}  // namespace Inkvale
