/*
 * Answers questions about a weapon skin from three separate tables: its type, aiming and
 * animation, its price, and its sprites. Each getter finds the row of the skin in one table and
 * reads a single field through ValueOf, which also covers a missing row. The tables are
 * independent, so a skin may have a row in one and none in another.
 */
#include "core/skins/WeaponSkinSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void WeaponSkinSettings::Data::Fields(FieldVisitor& visit) {
    visit("skinType", skinType);
    visit("weaponType", weaponType);
    visit("aimingType", aimingType);
    visit("weaponAnimationType", weaponAnimationType);
}

void WeaponSkinSettings::PriceInfo::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("price", price);
}

void WeaponSkinSettings::VisualInfo::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("uiSprite", uiSprite);
    visit("uiOutlineSprite", uiOutlineSprite);
    visit("uiOutlineDisabledSprite", uiOutlineDisabledSprite);
    visit("uiResultSprite", uiResultSprite);
}

void WeaponSkinSettings::Fields(FieldVisitor& visit) {
    visit("asset", asset);
    visit("data", data);
    visit("priceInfo", priceInfo);
    visit("visualInfo", visualInfo);
}

// The only look-up here that logs a missing row; the three getters below go through it and so log
// too, while prices and sprites are searched for silently.
const WeaponSkinSettings::Data* WeaponSkinSettings::FindData(WeaponSkinType skinType) const {
    const Data* row = FindRow(data, &Data::skinType, skinType);
    if (row == nullptr) CustomDebug::LogFormat("No data found for skin type {0} in {1}", skinType, Name());
    return row;
}

WeaponType WeaponSkinSettings::GetWeaponType(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::weaponType);
}

ShooterAimingType WeaponSkinSettings::GetAimingType(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::aimingType);
}

WeaponAnimationType WeaponSkinSettings::GetAnimationType(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::weaponAnimationType);
}

// A result of 0 may mean a price of 0 or no price row at all; the two can't be told apart from
// here.
float WeaponSkinSettings::FindPrice(WeaponSkinType type) const {
    return ValueOf(FindRow(priceInfo, &PriceInfo::type, type), &PriceInfo::price);
}

Ref<Sprite> WeaponSkinSettings::GetSkinUiSprite(WeaponSkinType type) const {
    return ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiSprite);
}

Ref<Sprite> WeaponSkinSettings::GetUiOutlineSprite(WeaponSkinType type) const {
    const Ref<Sprite> sprite = ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiOutlineSprite);
    // The fallback covers an unset outline as well as a missing row. With a row that holds only
    // uiSprite, the first search gives null and the second returns uiSprite; with no row, both
    // give null.
    return sprite ? sprite : GetSkinUiSprite(type);
}

Ref<Sprite> WeaponSkinSettings::GetUiOutlineDisabledSprite(WeaponSkinType type) const {
    const Ref<Sprite> sprite =
        ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiOutlineDisabledSprite);
    return sprite ? sprite : GetSkinUiSprite(type);
}

// There is no fallback to the plain icon here, unlike the outline getters, so callers have to
// handle null.
Ref<Sprite> WeaponSkinSettings::TryGetSkinUiResultSprite(WeaponSkinType type) const {
    return ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiResultSprite);
}

}  // namespace Inkvale
