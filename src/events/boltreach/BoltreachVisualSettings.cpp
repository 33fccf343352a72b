/*
 * Names the fields of the event's art tables for a visitor and answers lookups in them by point
 * type, currency or mode. A lookup goes through a shared finder, which logs when there is no row,
 * and then takes one field of the row. A missing row does not stop the caller: it gets a null
 * sprite, an empty text or a neutral value and has to cope with that.
 */
#include "events/boltreach/BoltreachVisualSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

// The quoted names are the keys a visitor sees, so changing one cuts the field off from data
// stored under the old key, while the C++ member can be renamed freely.
void BoltreachVisualSettings::EventFxData::Fields(FieldVisitor& visit) {
    visit("asset", asset);
    visit("fxKey", fxKey);
    visit("animEvent", animEvent);
    visit("animStopEvent", animStopEvent);
    visit("bone", bone);
    visit("shouldAttachToRoot", shouldAttachToRoot);
}

void BoltreachVisualSettings::GameModeSprite::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("sprite", sprite);
    visit("smallSprite", smallSprite);
    visit("rewardSprite", rewardSprite);
    visit("uiMenuText", uiMenuText);
    visit("skinType", skinType);
    visit("asset", asset);
    visit("startAnimation", startAnimation);
    visit("loopAnimation", loopAnimation);
    visit("menuIdleFxKey", menuIdleFxKey);
    visit("popUpIdleFxKey", popUpIdleFxKey);
    visit("eventFxData", eventFxData);
}

void BoltreachVisualSettings::MapPointIconData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("activeIcon", activeIcon);
    visit("disableIcon", disableIcon);
    visit("lockedIcon", lockedIcon);
    visit("shadowIcon", shadowIcon);
    visit("idleFxKey", idleFxKey);
    visit("idleActiveFxKey", idleActiveFxKey);
    visit("unlockFxKey", unlockFxKey);
    visit("unlockFxKeyScale", unlockFxKeyScale);
}

void BoltreachVisualSettings::Fields(FieldVisitor& visit) {
    // Lets the base class visit its own fields; without this call they would be left out.
    Asset::Fields(visit);
    visit("gameModeSprites", gameModeSprites);
    visit("mapPointIcons", mapPointIcons);
    visit("lapsCurrencyIconData", lapsCurrencyIconData);
    visit("mapPointShadowForestColor", mapPointShadowForestColor);
    visit("mapPointShadowCanyonColor", mapPointShadowCanyonColor);
    visit("materialBlendAnimation", materialBlendAnimation);
    visit("materialTextAnimation", materialTextAnimation);
    visit("activePointBounceAnimation", activePointBounceAnimation);
    visit("finishLineMoveAnimation", finishLineMoveAnimation);
    visit("playUnlockedAnimationDelay", playUnlockedAnimationDelay);
    visit("swipeAllMapAnimation", swipeAllMapAnimation);
    visit("swipePointsAnimation", swipePointsAnimation);
    visit("rewardPopupTimeout", rewardPopupTimeout);
    visit("asset", asset);
    visit("noriShotBone", noriShotBone);
    visit("noriShotEvent", noriShotEvent);
    visit("noriProjectileTemplate", noriProjectileTemplate);
    visit("noriProjectileShotDirections", noriProjectileShotDirections);
    visit("noriProjectileSpeed", noriProjectileSpeed);
    visit("noriProjectileShotAnimation", noriProjectileShotAnimation);
}

// The pointer leads into mapPointIcons, so it holds only until that vector changes. The icon and
// effect lookups below pass it straight to ValueOf, null included.
const BoltreachVisualSettings::MapPointIconData* BoltreachVisualSettings::FindMapPointIconData(
    MapPointType type) const {
    const MapPointIconData* data = FindRow(mapPointIcons, &MapPointIconData::type, type);
    if (data == nullptr) CustomDebug::LogFormat("No data found for type {0} in {1}", EnumName(type), Name());
    return data;
}

// For a type without a row the finder logs and the result is a null sprite. A row whose icon is
// unset gives null too, but without a log.
Ref<Sprite> BoltreachVisualSettings::FindMapPointActiveIcon(MapPointType type) const {
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::activeIcon);
}

Ref<Sprite> BoltreachVisualSettings::FindMapPointDisableIcon(MapPointType type) const {
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::disableIcon);
}

Ref<Sprite> BoltreachVisualSettings::FindMapPointLockedIcon(MapPointType type) const {
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::lockedIcon);
}

Ref<Sprite> BoltreachVisualSettings::FindMapPointShadowIcon(MapPointType type) const {
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::shadowIcon);
}

// An empty key means no effect: the map point checks for that before it asks the effect manager.
std::string BoltreachVisualSettings::FindMapPointFxKey(MapPointType type) const {
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::idleFxKey);
}

std::string BoltreachVisualSettings::FindMapPointActiveFxKey(MapPointType type) const {
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::idleActiveFxKey);
}

std::string BoltreachVisualSettings::FindUnlockFxKey(MapPointType type) const {
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::unlockFxKey);
}

Vector3 BoltreachVisualSettings::FindUnlockFxKeyScale(MapPointType type) const {
    // The fallback is scale 1, since a zero vector would shrink the effect to nothing.
    return ValueOf(FindMapPointIconData(type), &MapPointIconData::unlockFxKeyScale, Vector3{1.0f});
}

const CurrencySkinsIconData* BoltreachVisualSettings::FindCurrencyIconData(CurrencyType currencyType) const {
    const CurrencySkinsIconData* data = FindRow(lapsCurrencyIconData, &CurrencySkinsIconData::type, currencyType);
    if (data == nullptr) CustomDebug::LogFormat("No data found for type {0} in {1}", EnumName(currencyType), Name());
    return data;
}

Ref<Sprite> BoltreachVisualSettings::FindCurrencyIcon(CurrencyType currencyType) const {
    const CurrencySkinsIconData* data = FindCurrencyIconData(currencyType);
    return data != nullptr ? data->activeIcon : nullptr;
}

const BoltreachVisualSettings::GameModeSprite* BoltreachVisualSettings::FindMode(GameMode mode,
                                                                                 std::string_view log) const {
    const GameModeSprite* data = FindRow(gameModeSprites, &GameModeSprite::mode, mode);
    // The caller's text is the format: {0} takes the mode's name and {1} the asset's, so a new
    // text must use the slots in that order.
    if (data == nullptr) CustomDebug::LogFormat(log, EnumName(mode), Name());
    return data;
}

BoltreachVisualSettings::SkinAnimationData BoltreachVisualSettings::FindGameModeSkinAnimationData(GameMode mode) const {
    const GameModeSprite* data = FindMode(mode, "No skinType found for game mode {0} in {1}");
    // An unknown mode yields skin type None, no skeleton and empty animation names.
    if (data == nullptr) return {};
    // Filled by position, so the order must follow the members of SkinAnimationData. The two
    // animation names are both strings, and swapping them would still compile.
    return {data->skinType, data->asset, data->startAnimation, data->loopAnimation};
}

// The member pointer chooses the column, so one body serves the full, small and reward sprites.
Ref<Sprite> BoltreachVisualSettings::FindModeSprite(GameMode mode, Ref<Sprite> GameModeSprite::*field) const {
    const GameModeSprite* data = FindMode(mode, "No sprite found for game mode {0} in {1}");
    if (data == nullptr) return nullptr;
    // Here the row exists but its sprite is unset. A missing row was logged by FindMode and has
    // returned above, so one call logs at most once, though the two texts read alike.
    if (!(data->*field)) CustomDebug::LogFormat("No sprite found for game mode {0} in {1}", EnumName(mode), Name());
    return data->*field;
}

Ref<Sprite> BoltreachVisualSettings::FindGameModeSprite(GameMode mode) const {
    return FindModeSprite(mode, &GameModeSprite::sprite);
}

Ref<Sprite> BoltreachVisualSettings::FindGameModeSmallSprite(GameMode mode) const {
    return FindModeSprite(mode, &GameModeSprite::smallSprite);
}

Ref<Sprite> BoltreachVisualSettings::FindGameModeRewardSprite(GameMode mode) const {
    return FindModeSprite(mode, &GameModeSprite::rewardSprite);
}

// Unlike with the sprites, an empty text in an existing row is not logged; just a missing row is.
std::string BoltreachVisualSettings::FindUiMenuText(GameMode mode) const {
    return ValueOf(FindMode(mode, "No sprite found for game mode {0} in {1}"), &GameModeSprite::uiMenuText);
}

std::string BoltreachVisualSettings::FindMenuIdleFx(GameMode mode) const {
    return ValueOf(FindMode(mode, "No sprite found for game mode {0} in {1}"), &GameModeSprite::menuIdleFxKey);
}

std::string BoltreachVisualSettings::FindPopupIdleFxKey(GameMode mode) const {
    return ValueOf(FindMode(mode, "No sprite found for game mode {0} in {1}"), &GameModeSprite::popUpIdleFxKey);
}

// Returned by value, so the caller's list stays valid if the table changes. A mode with no row and
// a mode with no effects both give an empty list, and just the log tells them apart.
std::vector<BoltreachVisualSettings::EventFxData> BoltreachVisualSettings::FindPopupEventFxData(GameMode mode) const {
    return ValueOf(FindMode(mode, "No sprite found for game mode {0} in {1}"), &GameModeSprite::eventFxData);
}

void BoltreachVisualSettings::AssertLog(bool assertCondition, std::string_view log) {
    if (assertCondition) CustomDebug::Log(log);
}

}  // namespace Inkvale
