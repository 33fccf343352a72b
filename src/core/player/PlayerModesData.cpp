/*
 * Lists the game modes in a fixed order and keeps a stored open flag for each by key. The list
 * without the excluded modes drives the first mode, the next locked mode and the bulk opening, so
 * the order of the full list is also the order in which modes are offered. A weapon is judged
 * through the mode it converts to.
 */
#include "core/player/PlayerModesData.h"

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/settings/GameModesInfo.h"
#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

void OpenModeInfo::Fields(FieldVisitor& visit) {
    HoldInfo::Fields(visit);
    visit("isOpen", isOpen);
}

PlayerModesData::PlayerModesData() : openModeHolder(PrefsKeys::PlayerInfo::OpenModesInfo) {}

std::vector<GameMode> PlayerModesData::AllModes() {
    return {GameMode::Draw, GameMode::BoltreachLegacyGravygun, GameMode::BoltreachLegacyPortalgun,
            GameMode::BoltreachLegacyShotgun, GameMode::BoltreachLegacySniper};
}

std::vector<GameMode> PlayerModesData::Modes() {
    std::vector<GameMode> modes = AllModes();
    // Erasing keeps the order of the modes that stay, on which the searches below depend.
    std::erase_if(modes, GameModeExtension::IsExcludedFromLoad);
    return modes;
}

GameMode PlayerModesData::FirstModeToPlay() {
    return ArrayExtension::FirstObject(Modes());
}

GameMode PlayerModesData::NextLockedMode() const {
    for (const GameMode mode : Modes()) {
        if (!IsModeOpen(mode)) return mode;
    }
    return GameMode::None;
}

bool PlayerModesData::IsModeOpen(GameMode mode) const {
    const std::optional<OpenModeInfo> info = openModeHolder.GetData(mode);
    // A mode without a record counts as closed.
    return info && info->isOpen;
}

bool PlayerModesData::IsWeaponOpen(WeaponType weapon) const {
    const std::optional<GameMode> mode = GameModesInfo::TryConvertWeaponToMode(weapon);
    // A weapon that converts to no mode is reported as closed.
    return mode && IsModeOpen(*mode);
}

void PlayerModesData::OpenMode(GameMode openMode) {
    // The inner braces fill the `HoldInfo` base with the mode, and `true` sets `isOpen`.
    openModeHolder.SetData(openMode, {{openMode}, true});
}

void PlayerModesData::OpenAll() {
    // Modes excluded from loading keep the state they had.
    for (const GameMode mode : Modes()) OpenMode(mode);
}

}  // namespace Inkvale
