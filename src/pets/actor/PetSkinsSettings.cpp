/*
 * Answers questions about a pet by scanning small tables for the row with the requested type.
 * Effects need a second step, from the pet's row to the row for the colour, and the five effect
 * key getters share that path through GetFxsData. ValueOf then picks one member from the row
 * found, or a fallback when there is none. The Fields methods name the members that hold the
 * tables' contents.
 */
#include "pets/actor/PetSkinsSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "pets/actor/PetSkinLink.h"

namespace Inkvale {

void PetSkinsSettings::FxData::Fields(FieldVisitor& visit) {
    // The base part goes first; it supplies the colour key by which GetFxsData finds this row.
    BaseColorsData::Fields(visit);
    visit("idleFxKey", idleFxKey);
    visit("appearanceFxKey", appearanceFxKey);
    visit("disappearFxKey", disappearFxKey);
    visit("trailFxKey", trailFxKey);
    visit("inceptionFxKey", inceptionFxKey);
}

void PetSkinsSettings::Data::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("asset", asset);
    visit("skinsData", skinsData);
    visit("fxData", fxData);
}

void PetSkinsSettings::VisualInfo::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("uiSprite", uiSprite);
    visit("uiDisabledSprite", uiDisabledSprite);
    visit("uiOutlineSprite", uiOutlineSprite);
}

void PetSkinsSettings::TransformsData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("targetPosition", targetPosition);
    visit("targetLocalScale", targetLocalScale);
    visit("uiProgressBarAnchoredPosition", uiProgressBarAnchoredPosition);
}

void PetSkinsSettings::Fields(FieldVisitor& visit) {
    visit("skinsData", skinsData);
    visit("visualInfo", visualInfo);
    visit("transformsData", transformsData);
    visit("petLink", petLink);
    visit("sleepFxKey", sleepFxKey);
}

Ref<SkeletonData> PetSkinsSettings::GetSkeletonDataAsset(PetSkinType type) const {
    return ValueOf(FindRow(skinsData, &Data::type, type), &Data::asset);
}

std::string PetSkinsSettings::GetAssetSkin(PetSkinType type, ShooterColorType colorType) const {
    const Data* row = FindRow(skinsData, &Data::type, type);
    // A type without a row gives an empty name; with a row, the answer is left to the colour
    // look-up in that row.
    return row ? row->FindColorSkin(colorType) : "";
}

Ref<Sprite> PetSkinsSettings::GetSkinUiSprite(PetSkinType type) const {
    return ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiSprite);
}

Ref<Sprite> PetSkinsSettings::GetSkinUiDisabledSprite(PetSkinType type) const {
    const Ref<Sprite> sprite = ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiDisabledSprite);
    // Two cases lead to the plain icon: no row, or a row whose disabled sprite is unset. In the
    // first case the second look-up fails as well, so the result is null and callers must allow
    // for it.
    return sprite ? sprite : GetSkinUiSprite(type);
}

Ref<Sprite> PetSkinsSettings::GetSkinUiOutlineSprite(PetSkinType type) const {
    const Ref<Sprite> sprite = ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiOutlineSprite);
    return sprite ? sprite : GetSkinUiSprite(type);
}

// Looks up the pet first and the colour second. The returned pointer refers into this asset's own
// tables, so it is valid only while they stay unchanged.
const PetSkinsSettings::FxData* PetSkinsSettings::GetFxsData(PetSkinType type, ShooterColorType colorType) const {
    const Data* row = FindRow(skinsData, &Data::type, type);
    // An unknown type ends quietly here, while a known pet that lacks the colour is logged below.
    if (row == nullptr) return nullptr;
    const FxData* effects = FindRow(row->fxData, &FxData::key, colorType);
    if (effects == nullptr) CustomDebug::LogFormat("No data found for colorType {0} in {1}", colorType, Name());
    return effects;
}

std::string PetSkinsSettings::GetIdleFxsKey(PetSkinType type, ShooterColorType colorType) const {
    // ValueOf accepts the null that GetFxsData may return, so a missing pet or colour needs no
    // check here or in the getters below.
    return ValueOf(GetFxsData(type, colorType), &FxData::idleFxKey);
}

std::string PetSkinsSettings::GetAppearFxsKey(PetSkinType type, ShooterColorType colorType) const {
    return ValueOf(GetFxsData(type, colorType), &FxData::appearanceFxKey);
}

std::string PetSkinsSettings::GetDisappearFxsKey(PetSkinType type, ShooterColorType colorType) const {
    return ValueOf(GetFxsData(type, colorType), &FxData::disappearFxKey);
}

std::string PetSkinsSettings::GetTrailFxsKey(PetSkinType type, ShooterColorType colorType) const {
    return ValueOf(GetFxsData(type, colorType), &FxData::trailFxKey);
}

std::string PetSkinsSettings::GetInceptionFxsKey(PetSkinType type, ShooterColorType colorType) const {
    return ValueOf(GetFxsData(type, colorType), &FxData::inceptionFxKey);
}

Vector3 PetSkinsSettings::FindTargetPosition(PetSkinType type) const {
    return ValueOf(FindRow(transformsData, &TransformsData::type, type), &TransformsData::targetPosition);
}

Vector3 PetSkinsSettings::FindTargetLocalScaleLevel(PetSkinType type) const {
    // The fallback is full size, because a zero scale would make a pet without a row invisible.
    return ValueOf(FindRow(transformsData, &TransformsData::type, type), &TransformsData::targetLocalScale,
                   Vector3(1.0f));
}

Vector3 PetSkinsSettings::FindUiProgressBarAnchoredPosition(PetSkinType type) const {
    return ValueOf(FindRow(transformsData, &TransformsData::type, type), &TransformsData::uiProgressBarAnchoredPosition,
                   Vector3(1.0f));
}

}  // namespace Inkvale
