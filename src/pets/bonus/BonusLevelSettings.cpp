/*
 * Exposes the bonus level's tuning to a field visitor and finds the look of a crate in it. The
 * lookups go through their rows in order and take the first match, so a broad row placed early
 * hides a narrower one behind it. The sprite lookup splits by reward first and by currency second,
 * and the outline width is derived from its answer.
 */
#include "pets/bonus/BonusLevelSettings.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "core/rewards/RewardType.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void BonusLevelSettings::VisualSpriteData::Fields(FieldVisitor& visit) {
    visit("sprite", sprite);
    visit("spriteScale", spriteScale);
    visit("type", type);
    visit("shapeType", shapeType);
    visit("sizeType", sizeType);
}

// Shape and size are lists here and there is no object type, so one row can serve several shapes
// and sizes of whatever type. In VisualSpriteData it is the type that is a list, while shape and
// size are single values.
void BonusLevelSettings::VisualFxData::Fields(FieldVisitor& visit) {
    visit("fxKey", fxKey);
    visit("shapeType", shapeType);
    visit("sizeType", sizeType);
}

void BonusLevelSettings::DestroyFxData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("fxKey", fxKey);
}

// Each field is passed under a string of its own. A new member needs a line here or the visitor
// never sees it, and renaming a member leaves its string as it was.
void BonusLevelSettings::Fields(FieldVisitor& visit) {
    visit("commonOutlineWidth", commonOutlineWidth);
    visit("pinataOutlineWidth", pinataOutlineWidth);
    visit("outlineMaterial", outlineMaterial);
    visit("outlineColor", outlineColor);
    visit("outlineThresholdAnimation", outlineThresholdAnimation);
    visit("spriteScaleAnimation", spriteScaleAnimation);
    visit("diceFrozenSprite", diceFrozenSprite);
    visit("pinataFrozenSprite", pinataFrozenSprite);
    visit("petFrozenSprite", petFrozenSprite);
    visit("visualSpritesData", visualSpritesData);
    visit("visualFxData", visualFxData);
    visit("destroyFxData", destroyFxData);
    visit("commonDestroyFx", commonDestroyFx);
    visit("scaleAnimation", scaleAnimation);
    visit("spawnDelay", spawnDelay);
    visit("decelerationDelay", decelerationDelay);
    visit("decelerationDuration", decelerationDuration);
    visit("spawnYPosition", spawnYPosition);
    visit("minTimeScale", minTimeScale);
    visit("timeScaleChangeDuration", timeScaleChangeDuration);
    visit("timeScaleCurve", timeScaleCurve);
    visit("levelEndDelay", levelEndDelay);
    visit("delayBeforeCurrencyUpdate", delayBeforeCurrencyUpdate);
    visit("currencyUpdateDuration", currencyUpdateDuration);
    visit("lineClearDuration", lineClearDuration);
    visit("mandatoryRewardAutoCollectDelay", mandatoryRewardAutoCollectDelay);
    visit("projectileDestroyAnimation", projectileDestroyAnimation);
}

std::string BonusLevelSettings::FindFrezeeFx(const PhysicalLevelObjectData& data) const {
    for (const VisualFxData& row : visualFxData) {
        // Both lists must contain the crate's value. A row with shapes A and B and size S fits a
        // crate of A and S, but not one of A and M. An empty list fits nothing.
        if (ArrayExtension::Contains(row.shapeType, data.shapeType) &&
            ArrayExtension::Contains(row.sizeType, data.sizeType))
            return row.fxKey;
    }

    CustomDebug::LogFormat("No fxs found for data type = {0} shapeType = {1} sizeType = {2}", data.type, data.shapeType,
                           data.sizeType);
    return {};
}

BonusLevelSettings::FrozenLook BonusLevelSettings::FindFrezeeSpriteAndScale(const PhysicalLevelObjectData& data,
                                                                            const BonusLevelObjectData& reward) const {
    // A pet's crate has one look whatever its shape or size. Only currency goes on to the rows,
    // and other rewards are logged and get no sprite.
    if (reward.rewardType == RewardType::PetSkin) return {petFrozenSprite, Vector3(1)};
    if (reward.rewardType == RewardType::Currency) return FindFrezeeCurrencySpriteAndScale(data, reward.currencyType);

    CustomDebug::LogFormat("Can't find freeze sprite for this reward type (<b>{0}</b>)", reward.rewardType);
    return {};
}

BonusLevelSettings::FrozenLook BonusLevelSettings::FindFrezeeCurrencySpriteAndScale(const PhysicalLevelObjectData& data,
                                                                                    CurrencyType currencyType) const {
    const bool isDice = CurrencyTypeExtensions::IsMonopolyCurrency(currencyType);
    // A dice currency gets the dice sprite only while it may be shown on the level. Otherwise it
    // falls through to the next check and looks like a pinata, as premium currency does. The
    // remaining currencies are looked up by the crate's own data.
    if (isDice && CurrencyTypeExtensions::IsMonopolyAvailableForShowOnLevel(currencyType))
        return {diceFrozenSprite, Vector3(1)};
    if (isDice || currencyType == CurrencyType::Premium) return {pinataFrozenSprite, Vector3(1)};

    for (const VisualSpriteData& row : visualSpritesData) {
        // The type may be any in the row's list, but shape and size must be equal. The scale comes
        // from the row too, while the special sprites above use a scale of 1.
        if (ArrayExtension::Contains(row.type, data.type) && row.shapeType == data.shapeType &&
            row.sizeType == data.sizeType)
            return {row.sprite, row.spriteScale};
    }

    CustomDebug::LogFormat("No sprite found for data type = {0} shapeType = {1} sizeType = {2}", data.type,
                           data.shapeType, data.sizeType);
    return {};
}

std::string BonusLevelSettings::FindCurrencyDestroyFx(CurrencyType currencyType) const {
    const DestroyFxData* row = FindRow(destroyFxData, &DestroyFxData::currencyType, currencyType);
    if (!row) CustomDebug::LogFormat("No fxs found for data currencyType = {0}", currencyType);
    // The row may be null here, and an unknown currency then yields an empty key after the log
    // entry.
    return ValueOf(row, &DestroyFxData::fxKey);
}

float BonusLevelSettings::FindOutlideWidth(const PhysicalLevelObjectData& data, CurrencyType currencyType) const {
    // Comparing the sprite that was found keeps the choice of pinata currencies in one place. It
    // also means that a row in visualSpritesData using that same sprite gets the pinata's width,
    // and that a crate without a row is logged from here as well.
    const bool isPinata = FindFrezeeCurrencySpriteAndScale(data, currencyType).sprite.Get() == pinataFrozenSprite.Get();
    return isPinata ? pinataOutlineWidth : commonOutlineWidth;
}

}  // namespace Inkvale
