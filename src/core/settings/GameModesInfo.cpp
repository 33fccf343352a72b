/*
 * Answers lookups on modes and weapons from two tables held in the asset and one fixed table of
 * pairs. The getters for a mode share GetModeInfo, which logs a missing row, and then put their
 * own default in its place. The conversions between mode and weapon are static and read the fixed
 * pairs alone, so they need no asset.
 */
#include "core/settings/GameModesInfo.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

// Read in both directions, and the first match wins, so a mode or a weapon should stand in one
// pair only. A mode without a pair converts to nullopt.
constexpr std::pair<GameMode, WeaponType> weaponsMathcing[] = {
    {GameMode::Draw, WeaponType::Sniper},
    {GameMode::BoltreachLegacySniper, WeaponType::BoltreachSniper},
    {GameMode::BoltreachLegacyShotgun, WeaponType::BoltreachShotgun},
    {GameMode::BoltreachLegacyGravygun, WeaponType::BoltreachGravitygun},
    {GameMode::BoltreachLegacyPortalgun, WeaponType::BoltreachesPortalgun},
};

}  // namespace

void GameModesInfo::ModeInfo::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("neededCompletedChapters", neededCompletedChapters);
    visit("excludedFromRandomIndexes", excludedFromRandomIndexes);
}

void GameModesInfo::WeaponInfo::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("settings", settings);
}

void GameModesInfo::Fields(FieldVisitor& visit) {
    visit("firstModeToPlay", firstModeToPlay);
    visit("modesInfos", modesInfos);
    visit("weaponInfos", weaponInfos);
}

std::optional<WeaponType> GameModesInfo::TryConvertModeToWeapon(GameMode mode) {
    for (const auto& pair : weaponsMathcing) {
        if (pair.first == mode) return pair.second;
    }
    return std::nullopt;
}

std::optional<GameMode> GameModesInfo::TryConvertWeaponToMode(WeaponType weapon) {
    for (const auto& pair : weaponsMathcing) {
        if (pair.second == weapon) return pair.first;
    }
    return std::nullopt;
}

std::vector<GameMode> GameModesInfo::Modes() const {
    // Sorts a copy, so the asset's rows keep their own order.
    std::vector<ModeInfo> rows = modesInfos;
    // Stable, so modes with equal needs stay in table order: A, B, C needing 5, 0, 5 chapters come
    // out as B, A, C.
    std::ranges::stable_sort(rows, {}, &ModeInfo::neededCompletedChapters);
    std::vector<GameMode> modes;
    modes.reserve(rows.size());
    for (const ModeInfo& row : rows) modes.push_back(row.mode);
    return modes;
}

const GameModesInfo::ModeInfo* GameModesInfo::GetModeInfo(GameMode mode) const {
    const auto row = std::ranges::find(modesInfos, mode, &ModeInfo::mode);
    // Points into modesInfos, so it is valid only while that vector is unchanged.
    if (row != modesInfos.end()) return &*row;
    CustomDebug::Log("Missing mode info. Mode = " + EnumName(mode));
    return nullptr;
}

int GameModesInfo::GetNeededCompletedChapters(GameMode mode) const {
    const ModeInfo* row = GetModeInfo(mode);
    // A listed mode may also need 0 chapters, so the result alone does not tell that a row is
    // missing.
    return row ? row->neededCompletedChapters : 0;
}

std::vector<int> GameModesInfo::GetExcludedIndexes(GameMode mode) const {
    const ModeInfo* row = GetModeInfo(mode);
    return row ? row->excludedFromRandomIndexes : std::vector<int>();
}

SettingsLink<WeaponSettings> GameModesInfo::GetSettings(WeaponType type) const {
    const auto row = std::ranges::find(weaponInfos, type, &WeaponInfo::type);
    if (row != weaponInfos.end()) return row->settings;
    CustomDebug::LogFormat("No weapon with type {0} in {1}", type, Name());
    return {};
}

}  // namespace Inkvale
