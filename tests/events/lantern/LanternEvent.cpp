/*
 * Runs a timed event whose reward can be claimed once a period. Claim records the period's id and
 * puts the reward on hold, and GrantClaim pays out what is held. Both work through stored values,
 * so Initialize can finish an interrupted claim before the base class starts the event. SetScreen
 * has to come before Propose, which shows whatever key is registered.
 */
#include "events/lantern/LanternEvent.h"

#include <fmt/format.h>

#include "core/rewards/HeldRewards.h"
#include "core/services/GameServices.h"
#include "events/lantern/LanternReward.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace {

// Progress is saved under these names, so renaming one would lose sight of a stored claim or held
// reward.
constexpr auto ClaimedKey = "lantern_event_claimed";
constexpr auto HeldKey = "lantern_event_held_rewards";
constexpr auto UnseenKey = "lantern_event_unseen_rewards";

ScreenType& RegisteredScreen() {
    static ScreenType type = ScreenType::None;
    return type;
}

// All times are in seconds: with 3600 to run and a notice 900 before the end, the notice falls
// 2700 into the period.
LiveOpsProposeSettings Settings() {
    LiveOpsProposeSettings settings;
    settings.IsAvailable = true;
    settings.DurationTime = 3600.0f;
    settings.IsReloadTimeUsed = true;
    settings.ReloadTime = 6 * 3600.0f;
    settings.NotificationSecondsBeforeLiveOpsFinish = 15 * 60.0f;
    return settings;
}

}  // namespace

LanternEvent::LanternEvent(ICommonStatisticsService* commonStatisticsService,
                           IPlayerStatisticService* playerStatisticService)
    : LiveOpsProposeController("LanternEvent", MainKey, Settings(), commonStatisticsService, playerStatisticService),
      reward(Make<LanternReward>()) {
    reward->coins = Coins;
}

LanternEvent::~LanternEvent() = default;

ScreenType LanternEvent::Screen() {
    return RegisteredScreen();
}

void LanternEvent::SetScreen(ScreenType type) {
    RegisteredScreen() = type;
}

LanternEvent* LanternEvent::Find() {
    if (!GameServices::IsInstanceExist() || GameServices::Instance()->ProposalService() == nullptr) return nullptr;
    return FindEvent<LanternEvent>(GameServices::Instance()->ProposalService()->Events());
}

// Each call builds a new object over the same two keys, so GrantClaim finds what Claim held.
HeldRewards LanternEvent::Held() {
    return HeldRewards(HeldKey, UnseenKey);
}

void LanternEvent::Initialize() {
    GrantClaim();
    LiveOpsProposeController::Initialize();
}

void LanternEvent::Propose() {
    Ui::UiScreenManager::Instance()->ShowScreen(Screen());
}

bool LanternEvent::IsClaimed() const {
    // Only the last claimed id is kept; a new period has another id, so nothing needs a reset.
    return CustomPreferenceStore::GetString(ClaimedKey) == CurrentLiveOpsId();
}

bool LanternEvent::Claim() {
    if (!CanClaim()) return false;
    CustomPreferenceStore::SetString(ClaimedKey, CurrentLiveOpsId());
    // Each period's grant has a name of its own, so that a second grant of one period shows.
    Held().Hold({reward}, {fmt::format("lantern:{}", ShowsCount())});
    return true;
}

void LanternEvent::GrantClaim() {
    Held().GrantHeld();
}

}  // namespace Inkvale
