/*
 * Answers questions about a league's rivals from authored data: who they are, which names and
 * skins they can get, and how difficult a type is. Lookups take the first matching row, and a
 * missing one gives a neutral answer, such as an empty list, no skin or a factor of 1, instead of
 * an error. The Fields methods tie the members to their stored names, and NicknameDataSetter
 * rebuilds the name list from plain text.
 */
#include "events/league/BotSettings.h"

#include <algorithm>

#include "core/utils/RandomExtentions.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void BotSettings::BotTypeInfo::Fields(FieldVisitor& visit) {
    visit("botType", botType);
    visit("difficultyFactor", difficultyFactor);
}

void BotSettings::BotData::Fields(FieldVisitor& visit) {
    visit("id", id);
    visit("type", type);
}

void BotSettings::BotAvatar::Fields(FieldVisitor& visit) {
    visit("avatar", avatar);
    visit("weight", weight);
}

void BotSettings::Data::Fields(FieldVisitor& visit) {
    visit("leagueType", leagueType);
    visit("bots", bots);
    visit("Avatars", Avatars);
}

void BotSettings::Fields(FieldVisitor& visit) {
    Asset::Fields(visit);
    visit("botTypeInfo", botTypeInfo);
    visit("data", data);
    visit("defaultPlayerTimeFactor", defaultPlayerTimeFactor);
    visit("randomSigma", randomSigma);
    // Written as an escape because the letter looks just like a Latin c. A Latin one would be a
    // different name and would no longer match the authored value.
    visit("\u0441ycleTimeSec", cycleTimeSec);
    visit("blockSkullMin", blockSkullMin);
    visit("blockSkullMax", blockSkullMax);
    visit("unblockBotSkull", unblockBotSkull);
    visit("offlineSkullMin", offlineSkullMin);
    visit("offlineBotSkullMax", offlineBotSkullMax);
    visit("countBotsPerSession", countBotsPerSession);
    visit("nicknames", nicknames);
    visit("botsRefreshPeriod", botsRefreshPeriod);
}

const BotSettings::Data* BotSettings::FindLeague(LeagueType league) const {
    // The result points into `data`, so it must not be kept across a change of that list.
    const auto found = std::ranges::find(data, league, &Data::leagueType);
    return found == data.end() ? nullptr : &*found;
}

std::vector<BotSettings::BotData> BotSettings::GetBots(LeagueType league) const {
    const Data* row = FindLeague(league);
    return row ? row->bots : std::vector<BotData>{};
}

std::string BotSettings::RandomNickname(const std::vector<std::string>& usedNames) const {
    std::vector<const std::string*> free;
    for (const std::string& name : nicknames) {
        if (std::ranges::find(usedNames, name) == usedNames.end()) free.push_back(&name);
    }
    if (free.empty()) return {};
    // Relies on Range leaving out its upper bound: four free names give an index from 0 to 3.
    return *free[Random::Range(0, static_cast<int>(free.size()))];
}

ShooterSkinType BotSettings::RandomBotSkinType(LeagueType league) const {
    const Data* row = FindLeague(league);
    if (row == nullptr || row->Avatars.empty()) return ShooterSkinType::None;
    const std::vector<int> sums = RandomExtentions::GetWeights(row->Avatars, &BotAvatar::weight);
    const int index = RandomExtentions::RandomWeight(sums);
    // A draw that falls outside the list gives no skin instead of reading past the avatars.
    if (index < 0 || index >= std::ssize(row->Avatars)) return ShooterSkinType::None;
    return row->Avatars[index].avatar;
}

float BotSettings::GetDifficultyFactor(BotType botType) const {
    const auto found = std::ranges::find(botTypeInfo, botType, &BotTypeInfo::botType);
    return found == botTypeInfo.end() ? 1.0f : found->difficultyFactor;
}

void BotSettings::NicknameDataSetter(std::string_view namesText) {
    nicknames.clear();
    while (!namesText.empty()) {
        const std::size_t end = namesText.find('\n');
        // For a last line without a line break, `end` is npos: substr then takes all that is left,
        // and the emptied view ends the loop.
        std::string_view line = namesText.substr(0, end);
        namesText = end == std::string_view::npos ? std::string_view{} : namesText.substr(end + 1);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
        // Tested after trimming, so a name with stray spaces or a carriage return counts as a
        // repeat of the plain one. The lines "Ann", "", " Bob " and "Ann" leave Ann and Bob, in
        // that order.
        if (!line.empty() && std::ranges::find(nicknames, line) == nicknames.end()) nicknames.emplace_back(line);
    }
}

}  // namespace Inkvale
