#pragma once

#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/skins/PetSkinType.h"

namespace Inkvale {

class FieldVisitor;

/// The part of a level's progress that is stored, and so lasts over its sublevels and the offers that follow it.
struct LevelProgressData {
    struct Amount {
        void Fields(FieldVisitor& visit);

        CurrencyType type = CurrencyType::None;
        float value = 0;
    };

    void Fields(FieldVisitor& visit);

    float GetCollectedCurrency(CurrencyType type) const;
    void SetCollectedCurrency(CurrencyType type, float value);
    void ResetCollectedCurrency() { levelCollectedCurrency.clear(); }
    float GetExtraCurrency(CurrencyType type) const;
    void SetExtraCurrency(CurrencyType type, float value);
    void ResetExtraCurrency() { levelExtraCurrency.clear(); }
    bool CanMultiply(CurrencyType type) const { return wasCurrencyBonusClaimed && type == multipliedCurrencyType; }

    PetSkinType invokedPetSkinType = PetSkinType::None;
    int sublevelKilledEnemiesCount = 0;
    int killedEnemiesCount = 0;
    bool wasBarFillingShown = false;
    bool wasSkinClaimed = false;
    bool wasSkinSkipped = false;
    bool wasAnotherModeTransition = false;
    bool wasProgressBonusClaimed = false;
    bool wasCurrencyBonusClaimed = false;
    /// The seconds by which the bonus multiplier has run down.
    int multipliedCurrencyPenalty = 0;
    CurrencyType multipliedCurrencyType = CurrencyType::None;
    bool wasPremiumShopShown = false;
    bool wasShopShown = false;
    bool wasRouletteShown = false;
    bool wasForcemeterShown = false;
    bool wasBonusLevelProposed = false;
    std::vector<Amount> levelCollectedCurrency;
    std::vector<Amount> levelExtraCurrency;
};

}  // namespace Inkvale
