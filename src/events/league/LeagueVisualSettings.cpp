/*
 * Looks up the sprites, colors, text keys and animation names of the league's screens. League data
 * comes from the row that FindData gives, place and chest data from lists searched with FindBy,
 * and a missing row yields null, an empty string or white. Reward icons take a longer path: a
 * selector key picks an ElementData row, then the reward's runtime type picks the icon list inside
 * it. The board and the end screen share that path and differ only in the table they pass.
 */
#include "events/league/LeagueVisualSettings.h"

#include <algorithm>

#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/rewards/PetSkinReward.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

namespace {

// Gives a pointer to the first row whose member equals the key, or null, without logging. It
// points into the passed container, which must outlive the result and stay unchanged while it is
// used; a temporary list would leave it dangling.
template <class Rows, class Key, class Member>
auto FindBy(const Rows& rows, const Key& key, Member member) -> decltype(&*rows.begin()) {
    const auto found = std::ranges::find(rows, key, member);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void UiLeagueLeaderBoardElementSelectorKey::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("shouldCheckNextLeagueAchived", shouldCheckNextLeagueAchived);
    visit("isNextLeagueAchived", isNextLeagueAchived);
}

// The match is one-sided: only this object's shouldCheckNextLeagueAchived counts and the other's
// is ignored. With the check off, both values of isNextLeagueAchived fit; with the check on and
// the value true, only keys that carry true fit.
bool UiLeagueLeaderBoardElementSelectorKey::IsEquals(const UiLeagueLeaderBoardElementSelectorKey* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    return type == other->type && (!shouldCheckNextLeagueAchived || isNextLeagueAchived == other->isNextLeagueAchived);
}

std::string UiLeagueLeaderBoardElementSelectorKey::ToString() const {
    return Format("type={0}, shouldCheckNextLeagueAchived={1}, isNextLeagueAchived={2}", type,
                  shouldCheckNextLeagueAchived, isNextLeagueAchived);
}

void LeagueVisualRow::ElemenIconsData::Fields(FieldVisitor& visit) {
    visit("ownerType", ownerType);
    visit("sprite", sprite);
}

void LeagueVisualRow::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("enabledLeagueIconSprite", enabledLeagueIconSprite);
    visit("headerText", headerText);
    visit("showAnimation", showAnimation);
    visit("showWhiteAnimation", showWhiteAnimation);
    visit("idleAnimation", idleAnimation);
    visit("idleWhiteAnimation", idleWhiteAnimation);
    visit("uiLeagueLeaderBoardElemenIconsDatas", uiLeagueLeaderBoardElemenIconsDatas);
}

void LeagueVisualSettings::CurrencyData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("sprite", sprite);
}

void LeagueVisualSettings::ChestIconData::Fields(FieldVisitor& visit) {
    visit("chestType", chestType);
    visit("sprite", sprite);
}

// One key with an icon list for each reward kind that FindRewardIconSprite handles; a kind added
// there needs its own list here.
void LeagueVisualSettings::ElementData::Fields(FieldVisitor& visit) {
    visit("key", key);
    visit("uiLeagueLeaderBoardElemenCurrencyData", uiLeagueLeaderBoardElemenCurrencyData);
    visit("uiLeagueLeaderBoardElementChestData", uiLeagueLeaderBoardElementChestData);
    visit("shooterSkinsIconData", shooterSkinsIconData);
    visit("weaponSkinsIconData", weaponSkinsIconData);
    visit("petSkinsIconData", petSkinsIconData);
}

void LeagueVisualSettings::PlacesData::Fields(FieldVisitor& visit) {
    visit("boardPosition", boardPosition);
    visit("placeSprite", placeSprite);
    visit("outlineColor", outlineColor);
}

void LeagueVisualSettings::StartElementData::Fields(FieldVisitor& visit) {
    visit("startAnimation", startAnimation);
    visit("indexesToAnimate", indexesToAnimate);
    visit("onStartFxKey", onStartFxKey);
}

// The names given to the visitor are separate strings, so renaming a member does not change them,
// and spellings such as Alpfa must stay as long as stored data uses them.
void LeagueVisualSettings::Fields(FieldVisitor& visit) {
    SettingsAssetData::Fields(visit);
    visit("leaguesIconsDataAsset", leaguesIconsDataAsset);
    visit("noInternetSprite", noInternetSprite);
    visit("leagueIconMinScale", leagueIconMinScale);
    visit("uiLeagueLeaderBoardElementData", uiLeagueLeaderBoardElementData);
    visit("uiLeagueEndScreenElementData", uiLeagueEndScreenElementData);
    visit("uiLeagueIntermediateMenuChestData", uiLeagueIntermediateMenuChestData);
    visit("uiLeagueIntermediateLeaderbordChestData", uiLeagueIntermediateLeaderbordChestData);
    visit("elementsMoveAnimation", elementsMoveAnimation);
    visit("elementsMoveSizeAnimation", elementsMoveSizeAnimation);
    visit("elementsSkullsAnimation", elementsSkullsAnimation);
    visit("startElementsMoveDelay", startElementsMoveDelay);
    visit("playerElementMoveScaleAnimation", playerElementMoveScaleAnimation);
    visit("skullTrailAnimation", skullTrailAnimation);
    visit("startScrollAnimation", startScrollAnimation);
    visit("startElementData", startElementData);
    visit("placesData", placesData);
    visit("scrollLeagueChangeAnimation", scrollLeagueChangeAnimation);
    visit("scrollLeagueChangeSwipeAnimation", scrollLeagueChangeSwipeAnimation);
    visit("leagueChangeStrokeAlphaAnimation", leagueChangeStrokeAlphaAnimation);
    visit("enterNameTextScaleAnimation", enterNameTextScaleAnimation);
    visit("enterNameTextColorAnimation", enterNameTextColorAnimation);
    visit("leagueEndElementMoveAnimation", leagueEndElementMoveAnimation);
    visit("leagueEndElementAlpfaAnimation", leagueEndElementAlpfaAnimation);
    visit("leagueEndButtonAlpfaAnimation", leagueEndButtonAlpfaAnimation);
    visit("leagueEndElementMoveScaleAnimation", leagueEndElementMoveScaleAnimation);
    visit("localizationDescriptionLeaguePrefix", localizationDescriptionLeaguePrefix);
    visit("localizationDescriptionKey", localizationDescriptionKey);
    visit("petRewardDescriptionKey", petRewardDescriptionKey);
    visit("gemRewardDescriptionKey", gemRewardDescriptionKey);
    visit("finalRewardTextKey", finalRewardTextKey);
    visit("gemsMainRewardSprite", gemsMainRewardSprite);
    visit("mainRewardFadeAnimation", mainRewardFadeAnimation);
    visit("hideRewardTimeout", hideRewardTimeout);
    visit("timeScaleForProposalAnnouncer", timeScaleForProposalAnnouncer);
}

// A league without a row gives null here and an empty string in the key lookups below, so callers
// can't tell a missing row from a blank field.
Ref<Sprite> LeagueVisualSettings::FindEnabledLeagueIconSprite(LeagueType league) const {
    const LeagueVisualRow* row = FindData(league);
    return row ? row->enabledLeagueIconSprite : nullptr;
}

std::string LeagueVisualSettings::FindHeaderKey(LeagueType league) const {
    const LeagueVisualRow* row = FindData(league);
    return row ? row->headerText : std::string();
}

std::string LeagueVisualSettings::FindShowAnimationKey(LeagueType league) const {
    const LeagueVisualRow* row = FindData(league);
    return row ? row->showAnimation : std::string();
}

std::string LeagueVisualSettings::FindShowWhiteAnimationKey(LeagueType league) const {
    const LeagueVisualRow* row = FindData(league);
    return row ? row->showWhiteAnimation : std::string();
}

std::string LeagueVisualSettings::FindIdleAnimationKey(LeagueType league) const {
    const LeagueVisualRow* row = FindData(league);
    return row ? row->idleAnimation : std::string();
}

std::string LeagueVisualSettings::FindIdleWhiteAnimationKey(LeagueType league) const {
    const LeagueVisualRow* row = FindData(league);
    return row ? row->idleWhiteAnimation : std::string();
}

// Searches first for the league, then for the owner type inside its row; null covers a miss in
// either.
Ref<Sprite> LeagueVisualSettings::FindElementLeagueIconSprite(LeagueType league, LeaderBordItemType ownerType) const {
    const LeagueVisualRow* row = FindData(league);
    if (!row) return nullptr;
    const auto* icon =
        FindBy(row->uiLeagueLeaderBoardElemenIconsDatas, ownerType, &LeagueVisualRow::ElemenIconsData::ownerType);
    return icon ? icon->sprite : nullptr;
}

// White stands for a place without a row but may also be a configured color; IsPlaceDataExists
// separates the two cases.
Color LeagueVisualSettings::FindOutlineColor(int boardPosition) const {
    const PlacesData* place = FindBy(placesData, boardPosition, &PlacesData::boardPosition);
    return place ? place->outlineColor : Color::White();
}

Ref<Sprite> LeagueVisualSettings::FindPlaceSprite(int boardPosition) const {
    const PlacesData* place = FindBy(placesData, boardPosition, &PlacesData::boardPosition);
    return place ? place->placeSprite : nullptr;
}

bool LeagueVisualSettings::IsPlaceDataExists(int boardPosition) const {
    return FindBy(placesData, boardPosition, &PlacesData::boardPosition) != nullptr;
}

Ref<Sprite> LeagueVisualSettings::FindRewardIconBaseSprite(const UiLeagueLeaderBoardElementSelectorKey& key,
                                                           const RewardData* reward, float& scaleMultiplier) const {
    return FindRewardIconSprite(uiLeagueLeaderBoardElementData, key, reward, scaleMultiplier);
}

// Searches the end screen's own table, so a row added for the board has no effect here.
Ref<Sprite> LeagueVisualSettings::FindRewardIconEndScreenSprite(const UiLeagueLeaderBoardElementSelectorKey& key,
                                                                const RewardData* reward,
                                                                float& scaleMultiplier) const {
    return FindRewardIconSprite(uiLeagueEndScreenElementData, key, reward, scaleMultiplier);
}

// The menu and the board keep separate chest lists, and neither lookup falls back to the other's.
Ref<Sprite> LeagueVisualSettings::FindIntermediateMenuChestIcon(ChestType chestType) const {
    const ChestIconData* icon = FindBy(uiLeagueIntermediateMenuChestData, chestType, &ChestIconData::chestType);
    return icon ? icon->sprite : nullptr;
}

Ref<Sprite> LeagueVisualSettings::FindIntermediateLeaderbordChestIcon(ChestType chestType) const {
    const ChestIconData* icon = FindBy(uiLeagueIntermediateLeaderbordChestData, chestType, &ChestIconData::chestType);
    return icon ? icon->sprite : nullptr;
}

// The first matching row wins, so a row with its check off hides a stricter row of the same type
// placed after it; stricter rows have to come first.
const LeagueVisualSettings::ElementData* LeagueVisualSettings::FindElementData(
    const std::vector<ElementData>& rows, const UiLeagueLeaderBoardElementSelectorKey& key) const {
    for (const ElementData& row : rows) {
        // The table row must be the receiver, since IsEquals reads the check flag of that side
        // alone. Swapped, the asked key would decide how strict the match is.
        if (row.key.IsEquals(&key)) return &row;
    }
    CustomDebug::LogFormat("No data found for type= {0} and isNextLeagueAchived = {1} in {2}", key.type,
                           key.isNextLeagueAchived, Name());
    return nullptr;
}

// Currencies and chests need both a table row and an entry in it, otherwise the result is null
// with a log line. The three skin kinds treat the table as an override and use the general skin
// settings when it holds no usable icon.
Ref<Sprite> LeagueVisualSettings::FindRewardIconSprite(const std::vector<ElementData>& rows,
                                                       const UiLeagueLeaderBoardElementSelectorKey& key,
                                                       const RewardData* reward, float& scaleMultiplier) const {
    // Set before the first return, so the caller gets a defined scale on each path, even for a
    // null reward.
    scaleMultiplier = 1.0f;
    if (reward == nullptr) return nullptr;
    // A missing row is not final yet, as skins can do without it. The currency and chest branches
    // log it again after FindElementData has done so.
    const ElementData* row = FindElementData(rows, key);
    // The message takes the asset name as {0} and the skin type as {1}. The common sprite is
    // fetched only where this is called, so a hit in the table never touches the general settings.
    const auto fallback = [&](std::string_view message, const auto& type, Ref<Sprite> common) {
        CustomDebug::Log(Format(message, Name(), type) + " Returning ui common as fallback");
        return common;
    };
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward)) {
        if (!row) {
            CustomDebug::LogFormat("Can't find UiLeagueLeaderBoardElementData in {0} for selector key = {1}.", Name(),
                                   key.type);
            return nullptr;
        }
        const auto* icon =
            FindBy(row->uiLeagueLeaderBoardElemenCurrencyData, currency->currencyType, &CurrencyData::currencyType);
        // An entry that exists without a sprite gives null and no log, unlike the skin branches,
        // which test activeIcon and fall back.
        if (icon) return icon->sprite;
        CustomDebug::LogFormat("Can't find UiLeagueLeaderBoardElemenCurrencyData in {0} for currency type = {1}.",
                               Name(), currency->currencyType);
        return nullptr;
    }
    if (const auto* shooter = dynamic_cast<const ShooterSkinReward*>(reward)) {
        const auto* icon =
            row ? FindBy(row->shooterSkinsIconData, shooter->skinType, &ShooterSkinsIconDataBase::type) : nullptr;
        if (icon && icon->activeIcon) return icon->activeIcon;
        return fallback("Can't find shooter skin in {0} for shooterSkinType = {1}.", shooter->skinType,
                        IngameData::Settings().shooterSkinsSettings->GetSkinUiSprite(shooter->skinType));
    }
    if (const auto* weapon = dynamic_cast<const WeaponSkinReward*>(reward)) {
        // Set before either sprite is chosen, so the caller gets 0.7 for the table icon and for
        // the fallback alike.
        scaleMultiplier = 0.7f;
        const auto* icon =
            row ? FindBy(row->weaponSkinsIconData, weapon->skinType, &WeaponSkinsIconDataBase::type) : nullptr;
        if (icon && icon->activeIcon) return icon->activeIcon;
        return fallback("Can't find shooter skin in {0} for type = {1}.", weapon->skinType,
                        IngameData::Settings().weaponSkinSettings->GetSkinUiSprite(weapon->skinType));
    }
    if (const auto* pet = dynamic_cast<const PetSkinReward*>(reward)) {
        // Pets keep the scale of 1 and try the table icon first, then the pet skin settings.
        const auto* icon = row ? FindBy(row->petSkinsIconData, pet->skinType, &PetSkinsIconDataBase::type) : nullptr;
        if (icon && icon->activeIcon) return icon->activeIcon;
        return fallback("Can't find shooter skin in {0} for type = {1}.", pet->skinType,
                        IngameData::Settings().pets.skinsSettings->GetSkinUiSprite(pet->skinType));
    }
    if (const auto* chest = dynamic_cast<const ChestReward*>(reward)) {
        if (!row) {
            CustomDebug::LogFormat("Can't find UiLeagueLeaderBoardElementData in {0} for selector key = {1}.", Name(),
                                   key.type);
            return nullptr;
        }
        // Icons are keyed by chest type alone, so what a chest contains does not affect its
        // picture.
        const auto* icon =
            FindBy(row->uiLeagueLeaderBoardElementChestData, chest->chestType, &ChestIconData::chestType);
        if (icon) return icon->sprite;
        CustomDebug::LogFormat("Can't find UiLeagueLeaderBoardElementChestData in {0} for chest type = {1}.", Name(),
                               chest->chestType);
        return nullptr;
    }
    // Reached by reward kinds without a branch above; they get null, and the log names the type
    // that needs one.
    CustomDebug::LogFormat("Not implemented logic for {0} in {1}", reward->Type(), Name());
    return nullptr;
}

}  // namespace Inkvale
