/*
 * Keeps the gains of a won level as one record under one key, so that they survive a game that
 * stops before the finish. Hold works the record out from the loaded level and the player's data
 * without granting any of it. After that either Finish drops the record while the real finish
 * runs, or GrantHeld applies it and drops it. The presence of the key is what tells these calls
 * whether there is anything to do.
 */
#include "levels/finishers/HeldLevelFinish.h"

#include <optional>

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/persistence/StoredValues.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/CommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/environment/LevelProgress.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "pets/bonus/BonusLevelPetCollectController.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {
namespace {

constexpr auto HeldKey = "held_level_finish";

}  // namespace

void HeldLevelFinish::Record::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("claim", claim);
    visit("pays", pays);
    visit("nextIndex", nextIndex);
    visit("isCounted", isCounted);
    visit("pets", pets);
    visit("petsClaim", petsClaim);
}

void HeldLevelFinish::Hold(LevelResult result) {
    const GameServices& services = *GameServices::Instance();
    const LevelContext* context = services.LevelEnvironment()->Context();
    LevelProgress* progress = services.LevelEnvironment()->Progress();
    // Returning here leaves a record that is already held as it was.
    if (context == nullptr || progress == nullptr || GameModeExtension::IsBoltreachLiveOps(context->mode)) return;

    // Each part is decided as the listener of Finished that stores it decides it.
    Record record{.mode = context->mode};
    if (PlayerCurrencyData::PaysAtFinish(*context, result)) {
        record.claim = PlayerCurrencyData::LevelEndClaim(context->mode);
        for (const CurrencyType type : PlayerCurrencyData::PlayerTypes) {
            // Zero amounts are left out, so `pays` can be empty although `claim` is set.
            if (const float value = progress->CurrencyPerLevelEnd(type); value != 0)
                record.pays.push_back({.type = type, .value = value});
        }
    }
    // The index must not have advanced yet: at index 4 this holds 5, but after the advance it
    // would hold 6 and skip a level.
    if (GameModeExtension::IsAdvancedBy(context->mode, result))
        record.nextIndex = services.PlayerStatisticService()->PlayerData()->GetModeCurrentIndex(context->mode) + 1;
    record.isCounted = CommonStatisticsService::CountsAsFinished(*context, result);
    // Without a collector both pet fields stay empty, and GrantHeld then frees nothing.
    if (const BonusLevelPetCollectController* pets = services.LevelControllerService()->LevelPetCollector()) {
        record.pets = pets->EarnedPetSkins();
        if (!record.pets.empty()) record.petsClaim = RewardCollectComponent::BonusLevelClaim("pet");
    }
    CustomPreferenceStore::SetObjectValue(HeldKey, record, true);
}

void HeldLevelFinish::HoldAgain(LevelResult result) {
    // The whole record is built anew from the level's progress, not added to, so what was held
    // before is not counted twice.
    if (IsHeld()) Hold(result);
}

bool HeldLevelFinish::IsHeld() {
    return CustomPreferenceStore::HasKey(HeldKey);
}

void HeldLevelFinish::Finish(const std::function<void()>& finish) {
    if (!IsHeld()) return finish();
    // Deleted before the finish runs, so that a commit made by one of its listeners cannot store
    // the gains and leave the record to be granted again.
    CustomPreferenceStore::DeleteKey(HeldKey);
    finish();
    CustomPreferenceStore::Commit();
}

void HeldLevelFinish::GrantHeld() {
    if (!IsHeld()) return;
    const std::optional<Record> record = StoredValues::Record<Record>(HeldKey);
    // A record that cannot be read grants nothing, but its key is still deleted below, so the next
    // start does not meet it again.
    if (record) {
        const GameServices& services = *GameServices::Instance();
        {
            // The inner block ends this claim with the pay, before the pets' claim is opened.
            const Journal::Claim claim(record->claim);
            for (const LevelProgressData::Amount& pay : record->pays)
                services.PlayerStatisticService()->CurrencyData()->AddCurrency(pay.type, pay.value);
        }
        // Index 0 is a valid target; only the default of -1 leaves the mode where it is.
        if (record->nextIndex >= 0)
            services.PlayerStatisticService()->PlayerData()->SetModeInfo(record->mode, record->nextIndex);
        if (record->isCounted) services.CommonStatisticService()->CountFinishedLevel(record->mode);
        const Journal::Claim claim(record->petsClaim);
        for (const PetSkinType pet : record->pets) BonusLevelPetCollectController::Free(pet);
    }
    CustomPreferenceStore::DeleteKey(HeldKey);
    CustomPreferenceStore::Commit();
}

}  // namespace Inkvale
