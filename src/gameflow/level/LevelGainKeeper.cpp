#include "gameflow/level/LevelGainKeeper.h"

#include <algorithm>
#include <utility>

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelGain.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/environment/LevelProgress.h"
#include "levels/environment/LevelProgressObserver.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "pets/bonus/BonusLevelPetCollectController.h"

namespace Inkvale {
namespace {

/// What an earlier version of the game kept of a won level, to be stored at its finish.
struct UnpaidFinish {
    void Fields(FieldVisitor& visit) {
        visit("mode", mode);
        visit("claim", claim);
        visit("pays", pays);
        visit("nextIndex", nextIndex);
        visit("isCounted", isCounted);
        visit("pets", pets);
        visit("petsClaim", petsClaim);
    }

    GameMode mode = GameMode::None;
    std::string claim;
    std::vector<LevelProgressData::Amount> pays;
    int nextIndex = -1;
    bool isCounted = false;
    std::vector<PetSkinType> pets;
    std::string petsClaim;
};

void PayUnpaid(const UnpaidFinish& finish) {
    const GameServices& services = *GameServices::Instance();
    {
        const Journal::Claim claim(finish.claim);
        for (const LevelProgressData::Amount& pay : finish.pays)
            services.PlayerStatisticService()->CurrencyData()->AddCurrency(pay.type, pay.value);
    }
    if (finish.nextIndex >= 0)
        services.PlayerStatisticService()->PlayerData()->SetModeInfo(finish.mode, finish.nextIndex);
    if (finish.isCounted) services.CommonStatisticService()->CountFinishedLevel(finish.mode);
    const Journal::Claim claim(finish.petsClaim);
    for (const PetSkinType pet : finish.pets) BonusLevelPetCollectController::Free(pet);
}

ILevelEnvironment& Environment() {
    return *GameServices::Instance()->LevelEnvironment();
}

float PaidOf(const std::vector<LevelProgressData::Amount>& pays, CurrencyType type) {
    const auto pay = std::ranges::find(pays, type, &LevelProgressData::Amount::type);
    return pay == pays.end() ? 0.0f : pay->value;
}

std::vector<LevelProgressData::Amount> PaysOf(LevelResult result) {
    std::vector<LevelProgressData::Amount> pays;
    for (const auto& [type, value] : PlayerCurrencyData::LevelEndPays(Environment(), result)) {
        if (value != 0) pays.push_back({.type = type, .value = value});
    }
    return pays;
}

}  // namespace

void LevelGainKeeper::Record::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("isPaid", isPaid);
    visit("isStepTaken", isStepTaken);
    visit("pays", pays);
    visit("pets", pets);
}

LevelGainKeeper::LevelGainKeeper() = default;

LevelGainKeeper::~LevelGainKeeper() {
    LevelProgressObserver::OnCollectCurrency.RemoveAll(this);
    LevelProgressObserver::OnClaimCurrencyBonus.RemoveAll(this);
}

StoredRecord<LevelGainKeeper::Record> LevelGainKeeper::Stored() {
    return StoredRecord<Record>(std::string(PrefsKeys::PlayerInfo::HeldLevelFinish));
}

void LevelGainKeeper::Decide(LevelResult result) {
    if (decided || !Environment().Context()) return;
    if (!record) record = Record{.mode = Environment().Context()->mode};
    const LevelGain gain{.result = result, .takesStep = !record->isStepTaken, .takesEnd = true};
    // The same pay that the balances' listener adds, read before anything changes.
    const std::vector<LevelProgressData::Amount> pays = PaysOf(result);
    LevelGainEvents::OnDecided.Raise(gain);
    record->isStepTaken = true;
    record->pays = pays;
    decided = result;
    Keep();
    CustomPreferenceStore::Commit();
    // After the progress's own listeners, which count the coin and mark the bonus claimed.
    LevelProgressObserver::OnCollectCurrency.Add(this, &LevelGainKeeper::Level_OnCollectCurrency);
    LevelProgressObserver::OnClaimCurrencyBonus.Add(this, &LevelGainKeeper::Video_OnClaimCurrencyBonus);
}

void LevelGainKeeper::TakeStep(LevelResult result) {
    if (!Environment().Context() || (record && record->isStepTaken)) return;
    if (!record) record = Record{.mode = Environment().Context()->mode};
    LevelGainEvents::OnDecided.Raise({.result = result, .takesStep = true, .takesEnd = false});
    record->isStepTaken = true;
    Keep();
}

void LevelGainKeeper::Keep() {
    if (!record) return;
    record->isPaid = true;
    if (const BonusLevelPetCollectController* pets =
            GameServices::Instance()->LevelControllerService()->LevelPetCollector())
        record->pets = pets->EarnedPetSkins();
    // What the level has collected goes with it: a later sublevel picks it up.
    if (LevelProgress* progress = Environment().Progress()) progress->SaveData();
    Stored().Keep(*record);
    LevelGainEvents::OnStored.Raise();
}

void LevelGainKeeper::PayWhatIsOwed(std::string_view what) {
    if (!decided || !record || !Environment().Context()) return;
    const std::vector<LevelProgressData::Amount> pays = PaysOf(*decided);
    {
        const std::string name = PlayerCurrencyData::LevelEndClaim(record->mode);
        const Journal::Claim claim(name.empty() ? name : name + ":" + std::string(what));
        PlayerCurrencyData& balances = *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
        for (const LevelProgressData::Amount& pay : pays) {
            if (const float extra = pay.value - PaidOf(record->pays, pay.type); extra != 0)
                balances.AddCurrency(pay.type, extra);
        }
    }
    record->pays = pays;
    Keep();
    CustomPreferenceStore::Commit();
}

void LevelGainKeeper::Level_OnCollectCurrency(CurrencyType, float) {
    // A coin that is collected after the win: one that an arrow still in flight or a figure touches once the last
    // enemy has fallen (those that a called pet pulls in are counted as the enemy falls, before the win). After a
    // sublevel before the last it pays nothing yet, and goes with the level's progress, which the level's end pays.
    PayWhatIsOwed("collected:" + std::to_string(++collectedAfterDecision));
}

void LevelGainKeeper::Video_OnClaimCurrencyBonus(CurrencyType) {
    PayWhatIsOwed("video");
}

void LevelGainKeeper::Finish(const std::function<void()>& finish) {
    // A level that ends without a win is decided as it finishes: it may still count its end.
    if (!decided && Environment().Context() && Environment().Progress()) {
        LevelGainEvents::OnDecided.Raise({.result = Environment().Progress()->LevelResultState(),
                                          .takesStep = !(record && record->isStepTaken),
                                          .takesEnd = true});
    }
    Forget();
    finish();
    CustomPreferenceStore::Commit();
}

void LevelGainKeeper::Forget() {
    LevelProgressObserver::OnCollectCurrency.RemoveAll(this);
    LevelProgressObserver::OnClaimCurrencyBonus.RemoveAll(this);
    collectedAfterDecision = 0;
    if (record) Stored().Forget();
    record.reset();
    decided.reset();
}

void LevelGainKeeper::LetGoAtStart() {
    const StoredRecord<Record> stored = Stored();
    if (!stored.IsKept()) return;
    if (const std::optional<Record> kept = stored.Peek(); kept && !kept->isPaid) {
        if (const std::optional<UnpaidFinish> unpaid = StoredValues::Record<UnpaidFinish>(stored.Key()))
            PayUnpaid(*unpaid);
    }
    stored.Forget();
    CustomPreferenceStore::Commit();
}

}  // namespace Inkvale
