#pragma once

#include <string>

#include "core/level/ILevelOutcome.h"
#include "core/level/LevelResult.h"
#include "engine/base/Object.h"
#include "levels/environment/LevelProgressData.h"

namespace Inkvale {

/// What has happened in a level so far, as heard from `LevelProgressObserver`, and what the level pays for it.
class LevelProgress final : public Object, public ILevelOutcome {
public:
    static constexpr std::string_view SaveDataKey = "level_progress_data";

    void StartNewProgress();
    /// Starts anew when nothing readable is stored.
    void LoadProgress();
    void SaveData() const;
    void Subscribe();
    void Unsubscribe();

    LevelResult LevelResultState() const override { return levelResultState; }
    void SetLevelResultState(LevelResult result) { levelResultState = result; }
    bool IsLevelSkipped() const { return isLevelSkipped; }
    bool IsLevelReloaded() const { return isLevelReloaded; }

    /// No after-level offer has been shown yet.
    bool CanShowPropose() const;
    bool WasPetInvoked() const { return data.invokedPetSkinType != PetSkinType::None; }
    PetSkinType InvokedPetSkinType() const { return data.invokedPetSkinType; }
    int SublevelKilledEnemiesCount() const { return data.sublevelKilledEnemiesCount; }
    int KilledEnemiesCount() const { return data.killedEnemiesCount; }
    bool WasBarFillingShown() const { return data.wasBarFillingShown; }
    bool WasSkinClaimed() const { return data.wasSkinClaimed; }
    bool WasSkinSkipped() const { return data.wasSkinSkipped; }
    bool WasAnotherModeTransition() const { return data.wasAnotherModeTransition; }
    bool WasProgressBonusClaimed() const { return data.wasProgressBonusClaimed; }
    bool WasCurrencyBonusClaimed() const { return data.wasCurrencyBonusClaimed; }

    /// What the result screen shows.
    float TotalCurrencyPerLevelEnd(CurrencyType type) const;
    float TotalCurrencyPerLevelEndWithoutBonus(CurrencyType type) const { return data.GetCollectedCurrency(type); }
    bool ShouldShowCurrencyOnResult(CurrencyType type) const { return TotalCurrencyPerLevelEnd(type) > 0; }
    float CurrencyPerLevelEnd(CurrencyType type) override;
    /// These two also store the seconds, from which the multiplier is computed thereafter.
    float TotalCurrencyPerLevelEndWithBonus(CurrencyType type, int passedSeconds);
    float LiveOpsCurrencyPerLevelEnd(CurrencyType type, int passedSeconds, bool withBonusIsPossible,
                                     bool forceMultiplied);

    /// As "+1.2K".
    static std::string ToUiView(float value);
    std::string UiTotalCurrencyPerLevelEnd(CurrencyType type) const;
    std::string UiTotalCurrencyPerLevelEndWithoutBonus(CurrencyType type) const;
    std::string UiTotalCurrencyPerLevelEndWithBonus(CurrencyType type, int passedSeconds);
    std::string UiLiveOpsCurrencyPerLevelEnd(CurrencyType type, int passedSeconds, bool withBonusIsPossible,
                                             bool forceMultiplied);

private:
    float Multiplier() const;
    float WithClaimedBonus(CurrencyType type) const;
    /// Multiplied by the happy hours of its event, when they ran as the level began.
    float WithHappyHours(CurrencyType type, float value) const;
    float LiveOpsBaseCurrency(CurrencyType type) const;

    LevelProgressData data;
    bool isLevelSkipped = false;
    bool isLevelReloaded = false;
    LevelResult levelResultState = LevelResult::None;
};

}  // namespace Inkvale
