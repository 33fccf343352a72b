/*
 * Turns what happens in a level into reports of earned currency to LevelProgressObserver. Coins
 * and currency crates go through Collect, which also notes them, so that ReturnToInitialState can
 * report the same amounts as removed. Kills and the rewards for a win are reported without a note
 * and stay out of that return. The win's rewards are reported while a Complete result is being
 * decided, and depend on the kind of level.
 */
#include "pets/currency/LevelCurrencyCollectController.h"

#include <utility>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/rewards/RewardType.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/environment/LevelProgress.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/finishers/LevelDecisions.h"
#include "levels/perfects/PerfectsSettings.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CurrencyLevelObject.h"

namespace Inkvale {

void LevelCurrencyCollectController::Initialize() {
    earnedCurrencyValues.clear();
    // Heard before the level's end handler hears the hit, so that the last kill's coins are in the win it decides.
    LevelProgressObserver::OnKillEnemy.Add(this, &LevelCurrencyCollectController::Progress_OnKillEnemy);
    CoinCollectComponent::OnCoinCounted.Add(this, &LevelCurrencyCollectController::Coin_OnCounted);
    RewardCollectComponent::OnRewardDropped.Add(this, &LevelCurrencyCollectController::Crate_OnRewardDropped);
    Level::OnLevelStateChanged.Add(this, &LevelCurrencyCollectController::Level_OnLevelStateChanged);
    LevelDecisions::OnDeciding.Add(this, &LevelCurrencyCollectController::Level_OnDeciding);
    LevelProgressObserver::OnLevelStateChanged.Add(this, &LevelCurrencyCollectController::Progress_OnResult);
}

// The events are static and outlast this controller, so each subscription made in Initialize has
// to be taken back here.
void LevelCurrencyCollectController::Deinitialize() {
    LevelProgressObserver::OnKillEnemy.RemoveAll(this);
    CoinCollectComponent::OnCoinCounted.RemoveAll(this);
    RewardCollectComponent::OnRewardDropped.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    LevelDecisions::OnDeciding.RemoveAll(this);
    LevelProgressObserver::OnLevelStateChanged.RemoveAll(this);
}

void LevelCurrencyCollectController::ReturnToInitialState() {
    // Each note is taken back by itself: coins of 10 and 5 give two removals, not one of 15. The
    // exchange empties the list before the first report, so a second return, such as a reload
    // after a skip, removes nothing twice.
    for (const auto& [type, amount] : std::exchange(earnedCurrencyValues, {}))
        LevelProgressObserver::TriggerRemoveCollectedCurrency(type, amount);
}

void LevelCurrencyCollectController::Collect(CurrencyType type, float amount) {
    // Noted before it is reported, so that a return set off by the report would already include
    // it.
    earnedCurrencyValues.emplace_back(type, amount);
    LevelProgressObserver::TriggerCurrencyCollect(type, amount);
}

void LevelCurrencyCollectController::Progress_OnKillEnemy(LevelTarget*) {
    // The settings give one amount for any enemy: at a reward of 2, three kills report 2 three
    // times.
    LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Simple,
                                                  IngameData::Settings().currencySettings->killEnemyReward);
}

void LevelCurrencyCollectController::Coin_OnCounted(CurrencyLevelObject* coin) {
    CurrencyType type = coin->GetCurrencyType();
    // Replaced before Collect, so that the note and the report name the same currency and a later
    // return takes from the one that was credited.
    if (type == CurrencyType::None) {
        CustomDebug::LogFormat("Trying to collect currency type = {0} that is not allow. Collecting Simple type", type);
        type = CurrencyType::Simple;
    }

    Collect(type, coin->CurrencyCount());
}

void LevelCurrencyCollectController::Crate_OnRewardDropped(PhysicalLevelObject*, const BonusLevelObjectData& reward) {
    // Rewards of other types are neither noted nor reported here. For a currency this only reports
    // the amount; the balance is not touched.
    if (reward.rewardType == RewardType::Currency) Collect(reward.currencyType, reward.currencyAmount);
}

void LevelCurrencyCollectController::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::EndPlaying) return;
    // The event carries only the state, so the result is read from the level's progress. Any
    // result but a skip keeps what was earned, while a reload is handled in Progress_OnResult.
    const LevelResult result = GameServices::Instance()->LevelEnvironment()->Progress()->LevelResultState();
    if (LevelResultExtension::IsSkipped(result)) ReturnToInitialState();
}

void LevelCurrencyCollectController::Level_OnDeciding(LevelResult result) {
    if (result != LevelResult::Complete) return;

    const GameServices& services = *GameServices::Instance();
    // The premium reward takes the place of the simple one. The boss check comes first, so a level
    // marked as both boss and bonus gets the premium reward and skips the bonus payment below.
    if (services.LevelEnvironment()->Context()->isBossLevel) {
        LevelProgressObserver::TriggerCurrencyCollect(
            CurrencyType::Premium, services.AbTestService()->CommonData().premiumCurrencyPerBossLevelComplete);
    } else {
        // Read once for both uses, so a bonus level with a reward of 50 reports 50 and adds 50 to
        // the balance.
        const float reward = IngameData::Settings().currencySettings->levelCompleteReward;
        LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Simple, reward);
        // A bonus level pays at its end only what a claimed multiplier adds, as its crates were paid when hit; its
        // reward for finishing is paid here likewise, or the result would show an amount the player never gets.
        // The decision's commit, which follows, takes it.
        if (services.LevelEnvironment()->Context()->isBonusLevel) {
            // Apart from the level's payment at its end, which names the same count.
            const Journal::Claim claim(RewardCollectComponent::BonusLevelClaim("end"));
            // The claim lives until the end of this block, so it is still held while the balance
            // is changed.
            services.PlayerStatisticService()->CurrencyData()->AddCurrency(CurrencyType::Simple, reward);
        }
    }
    const LevelContext* context = services.LevelEnvironment()->Context();
    // Comes on top of the simple reward above, and only for a level that ends its run as neither
    // bonus nor boss. The trigger itself is passed on, so these pays go straight to the observer,
    // without a note.
    if (!context->isBonusLevel && !context->isBossLevel && context->isEndOfLevel)
        LevelPayRules::ForEachLevelEndPay(&LevelProgressObserver::TriggerCurrencyCollect);
}

void LevelCurrencyCollectController::Progress_OnResult(LevelResult result) {
    if (result == LevelResult::Reload) ReturnToInitialState();
}

}  // namespace Inkvale
