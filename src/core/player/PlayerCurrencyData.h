#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/enums/GameMode.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelEnvironment;
class LevelContext;
struct LevelGain;
enum class LevelResult;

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
    /// Whether the level, finished with that result, pays what it earned.
    static bool PaysAtFinish(const LevelContext& context, LevelResult result);
    /// The name under which the level that is being played is paid at its end; empty where no journal is kept.
    static std::string LevelEndClaim(GameMode mode);
    /// What the loaded level pays at its end when it is decided with that result, by currency; nothing for a result
    /// that does not pay.
    static std::vector<std::pair<CurrencyType, float>> LevelEndPays(ILevelEnvironment& level, LevelResult result);

    explicit PlayerCurrencyData(ILevelEnvironment* levelEnvironment);

    float GetEarnedCurrency(CurrencyType type) const;
    void SetEarnedCurrency(CurrencyType type, float value);
    void AddCurrency(CurrencyType type, float addedCurrencyAmount);
    /// False, with nothing changed, when the balance is too low.
    bool TryRemoveCurrency(CurrencyType type, float value);

    Event<CurrencyType, float> OnCurrencyAdded;
    Event<> OnAnyCurrencyCountChanged;

private:
    void Level_OnDecided(const LevelGain& gain);

    Ref<ILevelEnvironment> levelEnvironment;
};

}  // namespace Inkvale
