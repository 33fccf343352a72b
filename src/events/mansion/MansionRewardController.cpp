/*
 * Runs the passive income of the mansion's rooms, with one stored timer per room, the reward a
 * room pays and a count of its claims. MarkRewardApplied starts the next period and raises the
 * count, and IncomeClaim builds the name of the coming claim from the same count, so that name has
 * to be taken before the reward is marked. GetRefreshTimer is the shared way to a timer and gives
 * null for a room index out of range, which the methods that use it check.
 */
#include "events/mansion/MansionRewardController.h"

#include <algorithm>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/services/GameServices.h"
#include "engine/base/Journal.h"
#include "events/mansion/MansionRewardPackSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

namespace Keys = PrefsKeys::Proposal;

namespace {

// The text is the key of saved data: changing it would start the counts again from zero.
std::string IncomeClaimsKey(int roomIndex) {
    return "mansion_room_income_claims_" + std::to_string(roomIndex);
}

}  // namespace

MansionRewardController::MansionRewardController() {
    for (int index = 0; index < RoomsCount; ++index) {
        // The room's index is part of the timer's key, so reordering rooms would hand them each
        // other's periods.
        refreshTimers[index] = Make<RealtimeTimer>(Keys::MansionRewardRoomNewTimerPrefix + std::to_string(index), true);
    }
}

RealtimeTimer* MansionRewardController::GetRefreshTimer(int roomIndex) const {
    if (roomIndex < 0 || roomIndex >= RoomsCount) return nullptr;
    return refreshTimers[roomIndex].get();
}

bool MansionRewardController::IsTimerActive(int roomIndex) const {
    const RealtimeTimer* timer = GetRefreshTimer(roomIndex);
    if (timer == nullptr) {
        CustomDebug::Log("Timer is null. Room index : " + std::to_string(roomIndex));
        return false;
    }
    return timer->IsTimerActive();
}

// Stricter than IsTimerActive: a timer can still be active after its time has run out, and that no
// longer counts as running. A wrong index gives false without a log entry.
bool MansionRewardController::IsIncomeRunning(int roomIndex) const {
    const RealtimeTimer* timer = GetRefreshTimer(roomIndex);
    return timer != nullptr && timer->IsTimerActive() && !timer->IsTimeOver();
}

DateTime MansionRewardController::GetNextRefreshDate(int roomIndex) const {
    const RealtimeTimer* timer = GetRefreshTimer(roomIndex);
    // A room without an active timer has nothing left to wait for, so its date is the present
    // moment.
    const TimeSpan left = timer != nullptr && timer->IsTimerActive() ? timer->TimeLeft() : TimeSpan::Zero();
    return DateTime::Now() + left;
}

std::shared_ptr<CurrencyReward> MansionRewardController::RewardForRoom(int index) const {
    const auto& rewards = GameServices::Instance()->AbTestService()->CommonData().mansionRoomsRewards;
    const CurrencyRewardData* data = rewards.Find(index);
    if (data == nullptr) {
        CustomDebug::Log("Wrong reward access");
        return nullptr;
    }
    // A new object at each call, so a caller can change it without touching the shared A/B data.
    // An index without a reward gives null, which callers have to expect.
    auto reward = Make<CurrencyReward>();
    reward->currencyType = data->currencyType;
    reward->value = data->value;
    return reward;
}

void MansionRewardController::MarkRewardApplied(int roomIndex) {
    RealtimeTimer* timer = GetRefreshTimer(roomIndex);
    if (timer == nullptr) return;
    timer->Stop();
    // The callback of the finished period is dropped before the new one starts. Whoever wants to
    // hear of the new period's end has to set a callback after this call.
    timer->SetTimeOverCallback(nullptr);
    timer->Start(GetCooldownForPassiveIncome(roomIndex));
    timer->Initialize();
    // The timer forgets its dates once its period is over, so the claims are counted apart.
    CustomPreferenceStore::SetInt(IncomeClaimsKey(roomIndex),
                                  CustomPreferenceStore::GetInt(IncomeClaimsKey(roomIndex)) + 1);
}

// Numbers the claim about to be made: with 2 claims counted, room 3 gives "mansion:3:income:3",
// and after MarkRewardApplied it gives "mansion:3:income:4". The text is empty when the journal is
// closed or the index is out of range.
std::string MansionRewardController::IncomeClaim(int roomIndex) const {
    const RealtimeTimer* timer = GetRefreshTimer(roomIndex);
    if (!Journal::IsOpen() || timer == nullptr) return {};
    return "mansion:" + std::to_string(roomIndex) +
           ":income:" + std::to_string(CustomPreferenceStore::GetInt(IncomeClaimsKey(roomIndex)) + 1);
}

float MansionRewardController::GetCooldownForPassiveIncome(int roomIndex) {
    return MansionRewardPackSettings::GetCurrencyPassiveIncomeCooldown(roomIndex);
}

// Asking has an effect: the timer under the older key is stopped once its state is read. Keep the
// answer instead of asking again for the same room.
bool MansionRewardController::IsOldUser(int roomIndex) const {
    RealtimeTimer legacy(Keys::MansionRewardRoomTimerPrefix + std::to_string(roomIndex), true);
    const bool wasActive = legacy.IsTimerActive();
    legacy.Stop();
    return wasActive;
}

bool MansionRewardController::WasFreeKeyReceived() const {
    return CustomPreferenceStore::HasKey(Keys::FreeMansionKey);
}

void MansionRewardController::MarkFreeKeyReceived() {
    CustomPreferenceStore::SetBool(Keys::FreeMansionKey, true);
}

// The earliest date among the rooms with an active timer: with 40 and 15 minutes left, it is the
// one 15 minutes away.
DateTime MansionRewardController::NearNextRefreshDate() const {
    std::optional<DateTime> nearest;
    for (int index = 0; index < RoomsCount; ++index) {
        if (!IsTimerActive(index)) continue;
        const DateTime date = GetNextRefreshDate(index);
        if (!nearest || date < *nearest) nearest = date;
    }
    // With no active timer the result is the smallest date there is, which callers must tell apart
    // from a real one before counting down to it.
    return nearest.value_or(DateTime::MinValue());
}

}  // namespace Inkvale
