/*
 * Lets gameplay and screens report what happens in a level without knowing who listens. A Trigger
 * function raises its event with the arguments unchanged, and listeners such as LevelProgress add
 * themselves to the event directly. No state is kept besides the events, so a report reaches only
 * those subscribed at that moment.
 */
#pragma once

#include "core/enums/CurrencyType.h"
#include "core/level/LevelResult.h"
#include "engine/base/Event.h"

namespace Inkvale {

class LevelTarget;
// Declared without its values, which is enough to pass it by value, since a scoped enum is an int
// unless stated otherwise.
enum class PetSkinType;

/// The class-wide events through which everything that changes a level's outcome or bookkeeping is reported. They may
/// be raised while no level is loaded.
class LevelProgressObserver {
public:
    // Carries the amount to take away as a positive number, because LevelProgress subtracts it.
    static inline Event<CurrencyType, float> OnRemoveCollectedCurrency;
    static inline Event<CurrencyType, float> OnCollectCurrency;
    static inline Event<> OnLevelSkip;
    static inline Event<> OnLevelReload;
    // LevelProgress adds one kill to both of its counters for each raise, so this should be raised
    // once per enemy.
    static inline Event<LevelTarget*> OnKillEnemy;
    /// The level's result has been decided, or changed on the lose screen.
    static inline Event<LevelResult> OnLevelStateChanged;
    static inline Event<> OnBarFillingShown;
    static inline Event<> OnClaimSkin;
    static inline Event<> OnSkipSkin;
    // Names the one currency that the bonus multiplies. A later claim for another currency
    // replaces the earlier one.
    static inline Event<CurrencyType> OnClaimCurrencyBonus;
    static inline Event<> OnAnotherModeTransition;
    static inline Event<> OnClaimProgressBonus;
    static inline Event<> OnShopShown;
    static inline Event<> OnRouletteShown;
    static inline Event<> OnPremiumShopShown;
    static inline Event<> OnForcemeterShown;
    // Carries the whole extra amount and not an increase: after 10 and then 15, LevelProgress
    // holds 15.
    static inline Event<CurrencyType, float> OnSetAdditionalEarnedCurrency;
    // LevelProgress keeps just the last pet reported, and None reads as no pet invoked.
    static inline Event<PetSkinType> OnPetInvoked;

    static void TriggerRemoveCollectedCurrency(CurrencyType type, float amount) {
        OnRemoveCollectedCurrency.Raise(type, amount);
    }
    static void TriggerCurrencyCollect(CurrencyType type, float amount) { OnCollectCurrency.Raise(type, amount); }
    static void TriggerLevelSkip() { OnLevelSkip.Raise(); }
    static void TriggerLevelReload() { OnLevelReload.Raise(); }
    static void TriggerKillEnemy(LevelTarget* target) { OnKillEnemy.Raise(target); }
    static void TriggerLevelStateChanged(LevelResult result) { OnLevelStateChanged.Raise(result); }
    static void TriggerBarFillingShown() { OnBarFillingShown.Raise(); }
    static void TriggerClaimSkin() { OnClaimSkin.Raise(); }
    static void TriggerSkipSkin() { OnSkipSkin.Raise(); }
    static void TriggerClaimCurrencyBonus(CurrencyType type) { OnClaimCurrencyBonus.Raise(type); }
    static void TriggerAnotherModeTransition() { OnAnotherModeTransition.Raise(); }
    static void TriggerClaimProgressBonus() { OnClaimProgressBonus.Raise(); }
    static void TriggerShopShown() { OnShopShown.Raise(); }
    static void TriggerRouletteShown() { OnRouletteShown.Raise(); }
    static void TriggerPremiumShopShown() { OnPremiumShopShown.Raise(); }
    static void TriggerForcemeterShown() { OnForcemeterShown.Raise(); }
    static void TriggerSetAdditionalEarnedCurrency(CurrencyType type, float amount) {
        OnSetAdditionalEarnedCurrency.Raise(type, amount);
    }
    static void TriggerPetInvoked(PetSkinType skinType) { OnPetInvoked.Raise(skinType); }
};

}  // namespace Inkvale
