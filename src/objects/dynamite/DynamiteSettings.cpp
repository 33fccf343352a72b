/*
 * Holds blast figures in two lists, one keyed by a prop's data and one by projectile type, and
 * answers look-ups in them. The public look-ups report a miss, while Find is silent, which lets
 * IsExplosionDataExists ask without a log line. The pointers given out lead into the lists, so
 * they hold only while the lists are unchanged.
 */
#include "objects/dynamite/DynamiteSettings.h"

#include <string_view>

#include "core/enums/ProjectileType.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

namespace {

constexpr std::string_view MissingDataFormat = "Not found explosion data in {0} level object for {1}";

}  // namespace

void DynamiteSettings::ExplosionData::Fields(FieldVisitor& visit) {
    visit("radius", radius);
    visit("explosionForce", explosionForce);
    visit("enemyExplosionForce", enemyExplosionForce);
    visit("distanceDependence", distanceDependence);
    visit("damage", damage);
    visit("enemyDamage", enemyDamage);
}

void DynamiteSettings::PhysicalObjectData::Fields(FieldVisitor& visit) {
    visit("explosionData", explosionData);
    visit("data", data);
}

void DynamiteSettings::ProjectilesData::Fields(FieldVisitor& visit) {
    visit("explosionData", explosionData);
    visit("projectileType", projectileType);
}

void DynamiteSettings::Fields(FieldVisitor& visit) {
    visit("explosionDataList", explosionDataList);
    visit("explosionProjectileDataList", explosionProjectileDataList);
}

LayerMask DynamiteSettings::ExplosionMask() {
    // The layers are given by name, so renaming one in the project means changing it here too.
    return LayerMask::Named({"LevelObject", "LevelObjectPhysics", "Enemy", "Acid", "Shooter"});
}

const DynamiteSettings::ExplosionData* DynamiteSettings::TryFindExplosionData(
    const PhysicalLevelObjectData& findData) const {
    const ExplosionData* data = Find(findData);
    if (!data) CustomDebug::LogFormat(MissingDataFormat, Name(), findData.Name());
    return data;
}

const DynamiteSettings::ExplosionData* DynamiteSettings::TryFindExplosionData(ProjectileType projectileType) const {
    const ProjectilesData* row = FindRow(explosionProjectileDataList, &ProjectilesData::projectileType, projectileType);
    // A row whose blast data is empty counts as a miss, just like no row.
    if (row && row->explosionData) return &*row->explosionData;

    CustomDebug::LogFormat(MissingDataFormat, Name(), projectileType);
    return nullptr;
}

const DynamiteSettings::ExplosionData* DynamiteSettings::Find(const PhysicalLevelObjectData& kind) const {
    for (const PhysicalObjectData& row : explosionDataList) {
        // Kinds are compared by their contents and not by address. The first matching row decides:
        // if its blast data is empty the result is null, even when a later row for the same kind
        // has some.
        if (row.data && *row.data == kind) return row.explosionData ? &*row.explosionData : nullptr;
    }
    return nullptr;
}

}  // namespace Inkvale
