#pragma once

#include <array>
#include <string>

#include "core/enums/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelEnvironment;
enum class LevelState;

/// The balances, which live only in the preference store. This is the one place where they change.
class PlayerCurrencyData final : public Object {
public:
    static constexpr std::array PlayerTypes{CurrencyType::Simple,         CurrencyType::Premium,
                                            CurrencyType::MansionHammers, CurrencyType::RollBones,
                                            CurrencyType::Skulls,         CurrencyType::SeasonEventPoints};
    static constexpr std::array MansionCurrencyTypes{CurrencyType::MansionHammers};
    static constexpr std::array MonopolyCurrencyTypes{CurrencyType::RollBones};
    static constexpr std::array LeagueCurrencyTypes{CurrencyType::Skulls};

    /// Empty for None.
    static std::string GetSavedPrefsKey(CurrencyType type);

    explicit PlayerCurrencyData(ILevelEnvironment* levelEnvironment);

    float GetEarnedCurrency(CurrencyType type) const;
    void SetEarnedCurrency(CurrencyType type, float value);
    void AddCurrency(CurrencyType type, float addedCurrencyAmount);
    /// False, with nothing changed, when the balance is too low.
    bool TryRemoveCurrency(CurrencyType type, float value);

    Event<CurrencyType, float> OnCurrencyAdded;
    Event<> OnAnyCurrencyCountChanged;

private:
    void Level_OnLevelStateChanged(LevelState state);

    Ref<ILevelEnvironment> levelEnvironment;
};

}  // namespace Inkvale
