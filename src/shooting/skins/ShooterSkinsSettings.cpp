/*
 * Answers questions about outfits by searching the tables of one settings asset. An outfit's row
 * names its body type, and a second table maps that body to a rig and a link, so rig look-ups take
 * two steps. Icons, idle effects and progress offers have tables of their own. Most look-ups pair
 * FindRow with ValueOf, so that a missing row yields a default instead of a crash. CheckContent
 * walks the same path as the look-ups to prove that outfits and rigs fit together.
 */
#include "shooting/skins/ShooterSkinsSettings.h"

#include "core/settings/FindRow.h"
#include "core/shop/IShopService.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "shooting/shooter/ShooterSkinLink.h"

namespace Inkvale {

void ShooterSkinsSettings::LinkInfo::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("linkData", linkData);
    visit("asset", asset);
}

void ShooterSkinsSettings::Data::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("skeletonType", skeletonType);
    visit("genderType", genderType);
    visit("skinsData", skinsData);
}

void ShooterSkinsSettings::VisualInfo::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("uiSprite", uiSprite);
    visit("uiOutlineSprite", uiOutlineSprite);
    visit("uiOutlineDisabledSprite", uiOutlineDisabledSprite);
}

void ShooterSkinsSettings::ProgressReachInfo::Fields(FieldVisitor& visit) {
    visit("skinType", skinType);
}

void ShooterSkinsSettings::FxData::Fields(FieldVisitor& visit) {
    // The base brings the colour key that FindFxsData searches by; without this call it would not
    // be visited.
    BaseColorsData::Fields(visit);
    visit("idleFxKey", idleFxKey);
}

void ShooterSkinsSettings::Fields(FieldVisitor& visit) {
    visit("linkInfo", linkInfo);
    visit("skinsData", skinsData);
    visit("visualInfo", visualInfo);
    visit("progressReachInfo", progressReachInfo);
    visit("sequenceProgressReachInfo", sequenceProgressReachInfo);
    visit("fxData", fxData);
}

// Throws at the first mismatch, so outfits after it are not examined until that one is put right.
void ShooterSkinsSettings::CheckContent() {
    for (const Data& outfit : skinsData) {
        // Covers both a body without a link row and a link row without a rig, since each comes
        // back as null.
        const Ref<SkeletonData> rig = GetSkeletonDataAsset(outfit.type);
        if (!rig) throw ContentError(fmt::format("{}: no rig for the body {}", outfit.type, outfit.skeletonType));
        for (const SkinsColorsData& look : outfit.skinsData) {
            // Tests the exact name that GetAssetSkin can later hand out for this outfit.
            if (!rig->FindSkin(look.skinName)) {
                throw ContentError(fmt::format("{}: {} has no skin \"{}\"", outfit.type, rig->Path(), look.skinName));
            }
        }
    }
}

Ref<SkeletonData> ShooterSkinsSettings::GetSkeletonDataAsset(ShooterSkinType type) const {
    // Outfit to body, then body to rig. An outfit without a row gives the body None, and the
    // second search then runs with None.
    const SkinSkeletonType body = ValueOf(FindRow(skinsData, &Data::type, type), &Data::skeletonType);
    return ValueOf(FindRow(linkInfo, &LinkInfo::type, body), &LinkInfo::asset);
}

std::string ShooterSkinsSettings::GetAssetSkin(ShooterSkinType type, ShooterColorType colorType) const {
    const Data* row = FindRow(skinsData, &Data::type, type);
    // An unknown outfit gives an empty name, which the caller then fails to find on the rig.
    return row ? row->FindColorSkin(colorType) : "";
}

Ref<Sprite> ShooterSkinsSettings::GetSkinUiSprite(ShooterSkinType type) const {
    return ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiSprite);
}

Ref<Sprite> ShooterSkinsSettings::GetUiOutlineSprite(ShooterSkinType type) const {
    const Ref<Sprite> sprite = ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiOutlineSprite);
    // Covers a missing row as well as a row without an outline; with no row the plain icon is null
    // too.
    return sprite ? sprite : GetSkinUiSprite(type);
}

Ref<Sprite> ShooterSkinsSettings::GetUiOutlineDisabledSprite(ShooterSkinType type) const {
    const Ref<Sprite> sprite =
        ValueOf(FindRow(visualInfo, &VisualInfo::type, type), &VisualInfo::uiOutlineDisabledSprite);
    return sprite ? sprite : GetSkinUiSprite(type);
}

SkinSkeletonType ShooterSkinsSettings::FindSkinSkeletonType(ShooterSkinType type) const {
    const Data* row = FindRow(skinsData, &Data::type, type);
    // Only logs; the answer below is still given, as None.
    if (row == nullptr) CustomDebug::LogFormat("Could not find data. For ShooterSkinType: {0}", type);
    return ValueOf(row, &Data::skeletonType);
}

SkinSkeletonType ShooterSkinsSettings::FindSkinSkeletonType(const ShooterSkinLink* currentSkinLink) const {
    const LinkInfo* row = FindRow(linkInfo, &LinkInfo::linkData, currentSkinLink);
    if (row == nullptr) {
        // The link may be null, so its name is read only when there is one.
        CustomDebug::LogFormat("No found data for link: {0} in {1}.",
                               currentSkinLink ? currentSkinLink->Name() : "null", Name());
    }
    return ValueOf(row, &LinkInfo::type);
}

Ref<ShooterSkinLink> ShooterSkinsSettings::GetSkinLink(SkinSkeletonType type) const {
    return ValueOf(FindRow(linkInfo, &LinkInfo::type, type), &LinkInfo::linkData);
}

LevelTargetGenderType ShooterSkinsSettings::GetSkinGenderType(ShooterSkinType type) const {
    // Without a row the answer is the default of the enum, which a caller cannot tell from a real
    // entry.
    return ValueOf(FindRow(skinsData, &Data::type, type), &Data::genderType);
}

const ShooterSkinsSettings::FxData* ShooterSkinsSettings::FindFxsData(ShooterColorType colorType) const {
    // Searches by the inherited key, so each colour has its own row, and the first wins if a
    // colour is listed twice.
    const FxData* row = FindRow(fxData, &FxData::key, colorType);
    if (row == nullptr) CustomDebug::LogFormat("No data found for colorType {0} in {1}", colorType, Name());
    return row;
}

std::string ShooterSkinsSettings::FindIdleFxsKey(ShooterColorType colorType) const {
    // The miss is logged inside FindFxsData; here it becomes an empty key.
    return ValueOf(FindFxsData(colorType), &FxData::idleFxKey);
}

std::vector<ShooterSkinType> ShooterSkinsSettings::FindSkinsTypeForProgress(int showIndex,
                                                                            IShopService* shopService) const {
    const ShooterSkinsShop* shop = shopService->ShooterSkins();
    // std::ssize is signed, so the comparison with an int index is sound. With three entries,
    // indexes 0 to 2 use the sequence, while 3 or -1 goes on to the pool.
    if (showIndex >= 0 && showIndex < std::ssize(sequenceProgressReachInfo)) {
        const ShooterSkinType next = sequenceProgressReachInfo[showIndex].skinType;
        // An owned outfit is not replaced by the next in the sequence; the choice passes to the
        // pool instead.
        if (!shop->IsBought(next)) return {next};
    }
    std::vector<ShooterSkinType> candidates;
    for (const ProgressReachInfo& info : progressReachInfo) {
        if (!shop->IsBought(info.skinType)) candidates.push_back(info.skinType);
    }
    // Keeps the order of the table, and is empty once the player owns the whole pool, so callers
    // must not count on a first element.
    return candidates;
}

}  // namespace Inkvale
