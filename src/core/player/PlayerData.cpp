/*
 * Holds the player's skins, mode progress, pet charges and blood setting in one record. A newly
 * built record takes its values from the defaults and from separate preference keys, and `Fields`
 * names what its stored form contains. The setters change `data` and save, and those for skins
 * then raise an event. When a level is decided, `Level_OnDecided` moves the index of its mode on.
 * The switch for hitting shooters bypasses the record and goes straight to the preference store.
 */
#include "core/player/PlayerData.h"

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelGain.h"
#include "core/persistence/InfoHolder.h"
#include "core/shop/SkinShops.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

constexpr std::string_view KillingShootersKey = "ua_killing_shooters_enabled";

/// The two lists of the older save format.
struct ModeInfo : HoldInfo<GameMode> {
    void Fields(FieldVisitor& visit) {
        HoldInfo::Fields(visit);
        visit("index", index);
    }

    int index = 0;
};

struct WeaponSkinInfo : HoldInfo<WeaponType> {
    void Fields(FieldVisitor& visit) {
        HoldInfo::Fields(visit);
        visit("skinType", skinType);
    }

    WeaponSkinType skinType = WeaponSkinType::None;
};

using ModeHolder = InfoHolder<ModeInfo, GameMode>;
using WeaponSkinHolder = InfoHolder<WeaponSkinInfo, WeaponType>;

}  // namespace

// Both skins go through `StoredValues::Enum`, which falls back to the default when the stored text
// cannot be read. The last mode is a plain integer cast to the enum, so the numeric values of
// `GameMode` must stay as they are for old keys to keep their meaning.
PlayerDataRecord::PlayerDataRecord()
    : currentSkin(StoredValues::Enum(PrefsKeys::PlayerInfo::CurrentPlayerSkin, PlayerData::DefaultShooterSkin)),
      lastPlayedMode(static_cast<GameMode>(CustomPreferenceStore::GetInt(PrefsKeys::PlayerInfo::LastPlayedMode))),
      currentPetSkin(StoredValues::Enum(PrefsKeys::PlayerInfo::CurrentPetSkin, PlayerData::DefaultPetSkin)),
      currentWeaponSkins(PlayerData::DefaultWeaponSkins()),
      currentModeInfos(PlayerData::DefaultModeInfos()),
      isBloodEnabled(CustomPreferenceStore::GetBool(PrefsKeys::PlayerInfo::IsBloodEnabled)) {
    // In a new record these are the only pets with an entry, and `SetPetCharge` ignores a pet that
    // has none.
    for (const PetSkinType type : PetSkinsShop::UserSkinTypes()) currentPetChargePoints[type] = 0.0f;

    const WeaponSkinHolder oldSkins(PrefsKeys::PlayerInfo::WeaponSkinInfoUpdate);
    // Goes over the defaults, not over the old list: a type without an old entry keeps its default
    // skin, and an old entry for a type outside the defaults is not taken over.
    for (auto& [weaponType, skinType] : currentWeaponSkins) {
        if (const auto old = oldSkins.GetData(weaponType)) skinType = old->skinType;
    }
    const ModeHolder oldProgress(PrefsKeys::PlayerInfo::LevelModesProgress);
    // Works in the same way: an old index of 7 for `Draw` replaces the 0, and modes without an old
    // entry stay at 0.
    for (auto& [mode, index] : currentModeInfos) {
        if (const auto old = oldProgress.GetData(mode)) index = old->index;
    }
}

// The quoted names are the keys of the stored form. Renaming one would cut existing saves off from
// their value.
void PlayerDataRecord::Fields(FieldVisitor& visit) {
    visit("currentSkin", currentSkin);
    visit("lastPlayedMode", lastPlayedMode);
    visit("currentPetSkin", currentPetSkin);
    visit("currentWeaponSkins", currentWeaponSkins);
    visit("currentModeInfos", currentModeInfos);
    visit("currentPetChargePoints", currentPetChargePoints);
    visit("isBloodEnabled", isBloodEnabled);
}

OrderedMap<WeaponType, WeaponSkinType> PlayerData::DefaultWeaponSkins() {
    return {{WeaponType::Sniper, WeaponSkinType::BowDefault},
            {WeaponType::BoltreachSniper, WeaponSkinType::SnipergunDefault},
            {WeaponType::BoltreachShotgun, WeaponSkinType::ShotgunDefault},
            {WeaponType::BoltreachGravitygun, WeaponSkinType::GravigunDefault},
            {WeaponType::BoltreachesPortalgun, WeaponSkinType::PortalgunDefault}};
}

// The first entry has a second use as the fallback of `LastPlayedMode`, so a change to this list
// can change that answer too.
OrderedMap<GameMode, int> PlayerData::DefaultModeInfos() {
    return {{GameMode::Draw, 0},
            {GameMode::BoltreachLegacyAcid, 0},
            {GameMode::BoltreachLegacyGravygun, 0},
            {GameMode::BoltreachLegacyPortalgun, 0},
            {GameMode::BoltreachLegacyShotgun, 0},
            {GameMode::BoltreachLegacySniper, 0}};
}

bool PlayerData::IsUaKillingShootersEnabled() {
    return CustomPreferenceStore::GetBool(KillingShootersKey);
}

void PlayerData::SetUaKillingShootersEnabled(bool isEnabled) {
    CustomPreferenceStore::SetBool(KillingShootersKey, isEnabled);
}

PlayerData::PlayerData(ILevelEnvironment* levelEnvironment)
    : BaseDataSaveHolder(PrefsKeys::PlayerInfo::PlayerDataUpdated), levelEnvironment(levelEnvironment) {
    // A loaded record may still hold `None`, which is not accepted as a shooter skin; the
    // replacement is saved at once.
    if (data.currentSkin == ShooterSkinType::None) SetCurrentSkin(DefaultShooterSkin);
    LevelGainEvents::OnDecided.Add(this, &PlayerData::Level_OnDecided);
}

void PlayerData::SetCurrentSkin(ShooterSkinType skinType) {
    data.currentSkin = skinType;
    SaveData();
    // The event carries no value, so listeners have to ask `CurrentSkin`, which by now returns the
    // new skin.
    OnShooterSkinSetted.Raise();
}

void PlayerData::SetCurrentPetSkin(PetSkinType skinType) {
    data.currentPetSkin = skinType;
    SaveData();
    OnPetSkinSetted.Raise();
}

GameMode PlayerData::LastPlayedMode() const {
    // `None` means that no mode has been recorded yet.
    return data.lastPlayedMode != GameMode::None ? data.lastPlayedMode : DefaultModeInfos().begin()->first;
}

void PlayerData::RecordLastPlayedMode(GameMode mode) {
    data.lastPlayedMode = mode;
    SaveData();
}

void PlayerData::SetBloodEnabled(bool isEnabled) {
    data.isBloodEnabled = isEnabled;
    SaveData();
}

WeaponSkinType PlayerData::GetCurrentWeaponSkin(WeaponType weaponType) {
    // Called for its log alone. The indexing below adds a missing type, which is why this getter
    // is not const.
    Knows(weaponType);
    return data.currentWeaponSkins[weaponType];
}

void PlayerData::SetWeaponSkin(WeaponType weaponType, WeaponSkinType skinType) {
    // Must be asked before the assignment, which adds the key and would make any type look known.
    const bool wasKnown = Knows(weaponType);
    data.currentWeaponSkins[weaponType] = skinType;
    if (!wasKnown) return;
    SaveData();
    OnWeaponSkinSetted.Raise();
}

int PlayerData::GetModeCurrentIndex(GameMode gameMode) {
    Knows(gameMode);
    return data.currentModeInfos[gameMode];
}

void PlayerData::SetModeInfo(GameMode gameMode, int currentLevelIndex) {
    // Asked first for the same reason as in `SetWeaponSkin`.
    const bool wasKnown = Knows(gameMode);
    data.currentModeInfos[gameMode] = currentLevelIndex;
    if (wasKnown) SaveData();
}

float PlayerData::GetPetCharge(PetSkinType petSkinType) const {
    // Unlike the weapon and mode getters, this one adds nothing: a pet without an entry reads as
    // 0.
    return Knows(petSkinType) ? data.currentPetChargePoints.At(petSkinType) : 0.0f;
}

void PlayerData::SetPetCharge(PetSkinType petSkinType, float value) {
    // A pet without an entry is turned away here, so neither the record nor the store changes.
    if (!Knows(petSkinType)) return;
    data.currentPetChargePoints[petSkinType] = value;
    SaveData();
}

bool PlayerData::Knows(WeaponType weaponType) const {
    if (data.currentWeaponSkins.Contains(weaponType)) return true;
    CustomDebug::LogErrorFormat("Player Data weapons skins collection don't contains weapon type '{0}'", weaponType);
    return false;
}

bool PlayerData::Knows(GameMode gameMode) const {
    if (data.currentModeInfos.Contains(gameMode)) return true;
    CustomDebug::LogErrorFormat("Player Data game infos collection don't contains game mode type '{0}'", gameMode);
    return false;
}

bool PlayerData::Knows(PetSkinType petSkinType) const {
    if (data.currentPetChargePoints.Contains(petSkinType)) return true;
    CustomDebug::LogFormat("Attempt to set pet charge for not valid <b>{0}</b> pet skin", petSkinType);
    return false;
}

void PlayerData::Level_OnDecided(const LevelGain& gain) {
    if (!gain.takesStep) return;
    // The mode comes from the level's context, which must therefore still be there when the event
    // is raised.
    const GameMode mode = levelEnvironment->Context()->mode;
    // A result that advances the mode takes an index of 4 to 5; other results leave it alone.
    // `SetModeInfo` does the saving.
    if (GameModeExtension::IsAdvancedBy(mode, gain.result)) SetModeInfo(mode, GetModeCurrentIndex(mode) + 1);
}

}  // namespace Inkvale
