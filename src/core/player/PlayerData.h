#pragma once

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "core/persistence/BaseDataSaveHolder.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Event.h"

namespace Inkvale {

class ILevelEnvironment;
struct LevelGain;

/// The stored form of `PlayerData`. A new one starts from the separate keys of older versions, where there are any.
struct PlayerDataRecord : BaseDataSaveHolderData {
    PlayerDataRecord();
    void Fields(FieldVisitor& visit);

    ShooterSkinType currentSkin = ShooterSkinType::None;
    GameMode lastPlayedMode = GameMode::None;
    PetSkinType currentPetSkin = PetSkinType::None;
    OrderedMap<WeaponType, WeaponSkinType> currentWeaponSkins;
    OrderedMap<GameMode, int> currentModeInfos;
    OrderedMap<PetSkinType, float> currentPetChargePoints;
    bool isBloodEnabled = false;
};

/// The player's choices and progress. Every setter saves before it raises its event.
class PlayerData final : public BaseDataSaveHolder<PlayerDataRecord> {
public:
    using Data = PlayerDataRecord;

    static constexpr ShooterSkinType DefaultShooterSkin = ShooterSkinType::Archer;
    static constexpr PetSkinType DefaultPetSkin = PetSkinType::None;
    static OrderedMap<WeaponType, WeaponSkinType> DefaultWeaponSkins();
    static OrderedMap<GameMode, int> DefaultModeInfos();

    /// Whether projectiles and explosions may hit a shooter: a switch of this device, outside the record.
    static bool IsUaKillingShootersEnabled();
    static void SetUaKillingShootersEnabled(bool isEnabled);

    explicit PlayerData(ILevelEnvironment* levelEnvironment);

    ShooterSkinType CurrentSkin() const { return data.currentSkin; }
    void SetCurrentSkin(ShooterSkinType skinType);
    PetSkinType CurrentPetSkin() const { return data.currentPetSkin; }
    void SetCurrentPetSkin(PetSkinType skinType);
    GameMode LastPlayedMode() const;
    void RecordLastPlayedMode(GameMode mode);
    bool IsBloodEnabled() const { return data.isBloodEnabled; }
    void SetBloodEnabled(bool isEnabled);

    /// An unknown weapon type or mode is logged and added, but not saved.
    WeaponSkinType GetCurrentWeaponSkin(WeaponType weaponType);
    void SetWeaponSkin(WeaponType weaponType, WeaponSkinType skinType);
    /// The index counts sublevels, from 0.
    int GetModeCurrentIndex(GameMode gameMode);
    void SetModeInfo(GameMode gameMode, int currentLevelIndex);

    float GetPetCharge(PetSkinType petSkinType) const;
    void SetPetCharge(PetSkinType petSkinType, float value);

    Event<> OnWeaponSkinSetted;
    Event<> OnShooterSkinSetted;
    Event<> OnPetSkinSetted;

private:
    /// Each logs when the record lacks the key.
    bool Knows(WeaponType weaponType) const;
    bool Knows(GameMode gameMode) const;
    bool Knows(PetSkinType petSkinType) const;
    void Level_OnDecided(const LevelGain& gain);

    Ref<ILevelEnvironment> levelEnvironment;
};

}  // namespace Inkvale
