/*
 * Keeps the record of a level's kills, currency and shown offers up to date from the level events,
 * and computes from it what the level pays. Subscribe() ties the events to the record, the payout
 * methods read it, and SaveData() and LoadProgress() carry it from one sublevel to the next. The
 * skipped and reloaded marks and the level result stay outside the record, so they begin afresh
 * with each object. The bonus multiplier depends on the seconds last written to the record, which
 * makes some payout methods change state.
 */
#include "levels/environment/LevelProgress.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/persistence/StoredValues.h"
#include "core/services/GameServices.h"
#include "core/utils/FloatExtension.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/environment/LevelProgressObserver.h"

namespace Inkvale {
namespace {

using Bus = LevelProgressObserver;

/// The events that only set a flag of the record.
const std::array<std::pair<Event<>*, bool LevelProgressData::*>, 9> FlagEvents{{
    {&Bus::OnBarFillingShown, &LevelProgressData::wasBarFillingShown},
    {&Bus::OnClaimSkin, &LevelProgressData::wasSkinClaimed},
    {&Bus::OnSkipSkin, &LevelProgressData::wasSkinSkipped},
    {&Bus::OnAnotherModeTransition, &LevelProgressData::wasAnotherModeTransition},
    {&Bus::OnClaimProgressBonus, &LevelProgressData::wasProgressBonusClaimed},
    {&Bus::OnShopShown, &LevelProgressData::wasShopShown},
    {&Bus::OnRouletteShown, &LevelProgressData::wasRouletteShown},
    {&Bus::OnPremiumShopShown, &LevelProgressData::wasPremiumShopShown},
    {&Bus::OnForcemeterShown, &LevelProgressData::wasForcemeterShown},
}};

// Null while the environment has no context, so callers check it before use.
const LevelContext* Context() {
    return GameServices::Instance()->LevelEnvironment()->Context();
}

}  // namespace

void LevelProgress::StartNewProgress() {
    data = {};
    // Stored at once, so that a later LoadProgress() can't bring back the record of the level
    // before.
    SaveData();
}

void LevelProgress::LoadProgress() {
    const std::optional<LevelProgressData> stored = StoredValues::Record<LevelProgressData>(SaveDataKey);
    if (!stored) return StartNewProgress();
    data = *stored;
}

void LevelProgress::SaveData() const {
    CustomPreferenceStore::SetObjectValue(SaveDataKey, data);
}

// The handlers hold a plain pointer to this object, so Unsubscribe() must run before it is
// destroyed.
void LevelProgress::Subscribe() {
    Bus::OnRemoveCollectedCurrency.Add(this, [this](CurrencyType type, float value) {
        data.SetCollectedCurrency(type, data.GetCollectedCurrency(type) - value);
    });
    // Adds to the amount, unlike the extra currency below, where a new value replaces the old one.
    Bus::OnCollectCurrency.Add(this, [this](CurrencyType type, float value) {
        data.SetCollectedCurrency(type, data.GetCollectedCurrency(type) + value);
    });
    Bus::OnLevelSkip.Add(this, [this] { isLevelSkipped = true; });
    Bus::OnLevelReload.Add(this, [this] { isLevelReloaded = true; });
    Bus::OnKillEnemy.Add(this, [this] {
        // The event also carries the target, but only the number of raises counts here: one raise
        // is one kill.
        ++data.sublevelKilledEnemiesCount;
        ++data.killedEnemiesCount;
    });
    Bus::OnLevelStateChanged.Add(this, &LevelProgress::SetLevelResultState);
    Bus::OnClaimCurrencyBonus.Add(this, [this](CurrencyType type) {
        data.wasCurrencyBonusClaimed = true;
        data.multipliedCurrencyType = type;
    });
    Bus::OnSetAdditionalEarnedCurrency.Add(
        this, [this](CurrencyType type, float value) { data.SetExtraCurrency(type, value); });
    Bus::OnPetInvoked.Add(this, [this](PetSkinType skinType) { data.invokedPetSkinType = skinType; });
    // Each handler keeps the address of its flag inside the record. Starting or loading progress
    // assigns to the record in place, so these addresses stay valid.
    for (const auto& [event, flag] : FlagEvents) event->Add(this, [value = &(data.*flag)] { *value = true; });
}

// Must name every event that Subscribe() uses outside the flag table; an event added there needs
// an entry here too.
void LevelProgress::Unsubscribe() {
    for (EventBase* event : std::initializer_list<EventBase*>{
             &Bus::OnRemoveCollectedCurrency, &Bus::OnCollectCurrency, &Bus::OnLevelSkip, &Bus::OnLevelReload,
             &Bus::OnKillEnemy, &Bus::OnLevelStateChanged, &Bus::OnClaimCurrencyBonus,
             &Bus::OnSetAdditionalEarnedCurrency, &Bus::OnPetInvoked}) {
        event->RemoveAll(this);
    }
    for (const auto& [event, flag] : FlagEvents) event->RemoveAll(this);
}

// The flags belong to the stored record, so an offer shown before a sublevel change still counts
// after the record is loaded again.
bool LevelProgress::CanShowPropose() const {
    return !(data.wasShopShown || data.wasPremiumShopShown || data.wasRouletteShown || data.wasForcemeterShown ||
             data.wasBonusLevelProposed);
}

float LevelProgress::TotalCurrencyPerLevelEnd(CurrencyType type) const {
    // Happy hours count only for what a level pays at its own end, not for what an offer after it adds.
    return WithHappyHours(type, WithClaimedBonus(type));
}

// Live-ops modes have a payout of their own, and the call for them sets the stored seconds back to
// 0, so the multiplier is taken at its starting point.
float LevelProgress::CurrencyPerLevelEnd(CurrencyType type) {
    const LevelContext* context = Context();
    if (context && GameModeExtension::IsBoltreachLiveOps(context->mode))
        return LiveOpsCurrencyPerLevelEnd(type, 0, true, false);
    if (levelResultState == LevelResult::ProposalEnd || (context && context->isBonusLevel)) {
        // Pays just what the claimed bonus adds. With 100 collected and a factor of 3 this is 300
        // - 100 = 200, and without a claimed bonus it is 0.
        return WithClaimedBonus(type) - data.GetCollectedCurrency(type);
    }
    return context ? TotalCurrencyPerLevelEnd(type) : WithClaimedBonus(type);
}

// Applies the multiplier whether or not the bonus has been claimed, so it can price an offer still
// open. Happy hours are left out.
float LevelProgress::TotalCurrencyPerLevelEndWithBonus(CurrencyType type, int passedSeconds) {
    // Stored first, because Multiplier() reads the seconds from the record and not from an
    // argument.
    data.multipliedCurrencyPenalty = passedSeconds;
    return data.GetCollectedCurrency(type) * Multiplier();
}

float LevelProgress::LiveOpsCurrencyPerLevelEnd(CurrencyType type, int passedSeconds, bool withBonusIsPossible,
                                                bool forceMultiplied) {
    data.multipliedCurrencyPenalty = passedSeconds;
    // Forcing skips both the permission and the claim; otherwise the bonus must have been claimed
    // for this very currency. With 12 kills at 5 each and a factor of 3, the result is 180 when
    // multiplied and 60 when not.
    const bool isMultiplied = forceMultiplied || (withBonusIsPossible && data.CanMultiply(type));
    return LiveOpsBaseCurrency(type) * (isMultiplied ? Multiplier() : 1.0f);
}

std::string LevelProgress::ToUiView(float value) {
    return "+" + FloatExtension::ToShortFormat(value, false);
}

std::string LevelProgress::UiTotalCurrencyPerLevelEnd(CurrencyType type) const {
    return ToUiView(TotalCurrencyPerLevelEnd(type));
}

std::string LevelProgress::UiTotalCurrencyPerLevelEndWithoutBonus(CurrencyType type) const {
    return ToUiView(TotalCurrencyPerLevelEndWithoutBonus(type));
}

std::string LevelProgress::UiTotalCurrencyPerLevelEndWithBonus(CurrencyType type, int passedSeconds) {
    return ToUiView(TotalCurrencyPerLevelEndWithBonus(type, passedSeconds));
}

std::string LevelProgress::UiLiveOpsCurrencyPerLevelEnd(CurrencyType type, int passedSeconds, bool withBonusIsPossible,
                                                        bool forceMultiplied) {
    // The cast drops the fraction and the number isn't shortened, so 37.5 reads "+37".
    return fmt::format(
        "+{}", static_cast<int>(LiveOpsCurrencyPerLevelEnd(type, passedSeconds, withBonusIsPossible, forceMultiplied)));
}

float LevelProgress::Multiplier() const {
    return LevelPayRules::BonusMultiplier(data.multipliedCurrencyPenalty);
}

float LevelProgress::WithClaimedBonus(CurrencyType type) const {
    // A claimed bonus multiplies one currency only; the others come out as collected.
    return data.GetCollectedCurrency(type) * (data.CanMultiply(type) ? Multiplier() : 1.0f);
}

float LevelProgress::WithHappyHours(CurrencyType type, float value) const {
    return LevelPayRules::Multiply(type, value);
}

// The live-ops pay before any bonus. Simple currency is paid by the kill and only outside boss
// levels, premium currency is a set amount and only in boss levels, and event points and skulls
// are what was collected, raised by happy hours. Any other currency pays nothing.
float LevelProgress::LiveOpsBaseCurrency(CurrencyType type) const {
    const bool isBossLevel = Context() && Context()->isBossLevel;
    switch (type) {
        case CurrencyType::Simple:
            if (isBossLevel) return 0;
            return LevelPayRules::PayPerKill(type) * static_cast<float>(data.killedEnemiesCount);
        case CurrencyType::Premium:
            return isBossLevel
                       ? GameServices::Instance()->AbTestService()->CommonData().premiumCurrencyPerBossLevelComplete
                       : 0;
        case CurrencyType::SeasonEventPoints:
        case CurrencyType::Skulls: return WithHappyHours(type, data.GetCollectedCurrency(type));
        default: return 0;
    }
}

}  // namespace Inkvale
