/*
 * Answers what a pet looks like on screens and which term its announcer uses, from one row of
 * settings per pet. The finders each read one member of the row that `FindOrFallBack` picks, so
 * they share its fallback to the cat. `ReimportContent` goes the other way: it splits a sheet into
 * lines, and `ImportLine` writes the announcer term of each into the matching row, leaving the
 * other members alone.
 */
#include "pets/ui/PetUiSettings.h"

#include <algorithm>
#include <sstream>

#include "core/services/GameServices.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "pets/service/IPetsService.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"

namespace Inkvale {

void PetUiData::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("skeletonDataAsset", skeletonDataAsset);
    visit("idleFxKey", idleFxKey);
    visit("idleFxKeyBoneName", idleFxKeyBoneName);
    visit("sprite", sprite);
    visit("smallBarSprite", smallBarSprite);
    visit("unboughtAnnouncerKey", unboughtAnnouncerKey);
}

void PetUiSettings::Fields(FieldVisitor& visit) {
    SettingsAssetData::Fields(visit);
    visit("petUnboughtAnnouncerTemplate", petUnboughtAnnouncerTemplate);
    visit("unboughtAnnouncerOffset", unboughtAnnouncerOffset);
    visit("unboughtAnnouncerData", unboughtAnnouncerData);
    visit("unboughtAnnouncerBackgroundSprite", unboughtAnnouncerBackgroundSprite);
    visit("uiChargeButtonDisableDelay", uiChargeButtonDisableDelay);
    visit("uiChargeButtonAdditionalDelay", uiChargeButtonAdditionalDelay);
}

Ref<SkeletonData> PetUiSettings::FindMainMenuSkeletonData(PetSkinType skinType) const {
    return ValueOf(FindOrFallBack(skinType), &Data::skeletonDataAsset);
}

std::string PetUiSettings::FindMainMenuIdleFxKey(PetSkinType skinType) const {
    return ValueOf(FindOrFallBack(skinType), &Data::idleFxKey);
}

std::string PetUiSettings::FindMainMenuBoneName(PetSkinType skinType) const {
    return ValueOf(FindOrFallBack(skinType), &Data::idleFxKeyBoneName);
}

Ref<Sprite> PetUiSettings::FindMainMenuSprite(PetSkinType skinType) const {
    return ValueOf(FindOrFallBack(skinType), &Data::sprite);
}

Ref<Sprite> PetUiSettings::FindSmallBarSprite(PetSkinType skinType) const {
    return ValueOf(FindOrFallBack(skinType), &Data::smallBarSprite);
}

std::string PetUiSettings::FindUnboughtAnnouncerKey(PetSkinType skinType) const {
    const std::string key = ValueOf(FindOrFallBack(skinType, "data"), &Data::unboughtAnnouncerKey);
    // Only this one key depends on the tutorial: "loc_unbought_pet_more" becomes
    // "loc_league_reward" when the bonus level tutorial isn't to be shown. Other keys pass through
    // unchanged.
    const bool isLeagueReward =
        key == "loc_unbought_pet_more" &&
        !GameServices::Instance()->PetsService()->TutorialController()->IsShowBonusLevelTutorial();
    return isLeagueReward ? "loc_league_reward" : key;
}

void PetUiSettings::ReimportContent(std::string_view sheet) {
    std::istringstream lines{std::string(sheet)};
    std::string line;
    // The first line is the header and is never imported, but an empty one still ends the loop.
    for (bool isHeader = true; std::getline(lines, line); isHeader = false) {
        // `std::getline` leaves the carriage return of a Windows line end in place. It would cling
        // to the last cell, and would keep a blank line from counting as empty.
        if (line.ends_with('\r')) line.pop_back();
        // A blank line ends the import, so rows below it are not read.
        if (line.empty()) break;
        if (!isHeader) ImportLine(line);
    }

    CustomDebug::LogFormat("<color=green> Reimorted data for {0} </color>", Name());
}

// Can still give null, when the cat has no row either. `missing` only words the log message.
const PetUiData* PetUiSettings::FindOrFallBack(PetSkinType skinType, std::string_view missing) const {
    if (const Data* row = FindData(skinType)) return row;
    CustomDebug::LogFormat("No {0} for {1}. Attempt to return fallback cat animation.", missing, skinType);
    return FindData(PetSkinType::PartyCat);
}

void PetUiSettings::ImportLine(const std::string& line) {
    // Counted from zero, so a line needs at least 30 cells.
    constexpr std::size_t announcerKeyCell = 29;
    // Starts with one empty cell, so that "a,,b" gives "a", "" and "b". Every comma splits, even
    // between quotes, so no cell can contain one.
    std::vector<std::string> cells(1);
    for (const char character : line) {
        if (character == ',') {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
    }

    const std::optional<PetSkinType> skinType = ParseEnum<PetSkinType>(cells.front());
    if (!skinType)
        return CustomDebug::LogFormat(
            "<color=red>Parse error. Can't find PetSkinType {0}Did you forget to add PetSkinType? </color>",
            cells.front());
    // A line for `None` is passed over without a message, unlike a name that doesn't parse.
    if (skinType == PetSkinType::None) return;
    if (cells.size() <= announcerKeyCell)
        return CustomDebug::LogFormat("Parse error. The line of {0} is too short", *skinType);

    // A pet that has a row keeps it, with its sprites and skeleton; a new pet gets a row with just
    // the key and the term. When a pet comes twice in the sheet, the later line wins.
    const auto found = std::ranges::find(data, *skinType, &Data::key);
    Data& row = found != data.end() ? *found : data.emplace_back();
    row.key = *skinType;
    row.unboughtAnnouncerKey = cells[announcerKeyCell];
}

}  // namespace Inkvale
