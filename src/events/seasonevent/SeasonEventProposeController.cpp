/*
 * Runs the season's reward track: earned points are measured against a list of thresholds, and the
 * index reached opens cells in the rows Simple, Pass, Main and Bonus. Simple and Pass share the
 * indices from 0, Main follows them and Bonus comes last. Each row's rewards are stored when the
 * season starts, and RefreshRewardData turns them into the generated rows that are shown and
 * claimed. A second stored record for each row keeps its claimed flags and the openings still to
 * animate. Added points fill that queue, and the Mark methods write claims and animations back.
 */
#include "events/seasonevent/SeasonEventProposeController.h"

#include <algorithm>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/abtest/SeasonEventAbSettings.h"
#include "core/analytics/AnalyticHelper.h"
#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "core/player/CurrencyTypeExtensions.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "events/seasonevent/SeasonEventSettings.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/liveops/LiveOpsNames.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "pets/rewards/PetSkinReward.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace Keys = PrefsKeys::Proposal;
using enum SeasonEventRewardType;

namespace {

// Key of the row's stored rewards. It ends in the enumerator's name, so renaming an enumerator
// would cut the row off from what is already stored.
std::string StoredRowKey(SeasonEventRewardType row) {
    return std::string(Keys::LastSeasonEventRewardPrefix) + std::string(EnumName(row));
}

// Key of the row's progress record. It is kept apart from the rewards, so claims can be rewritten
// without touching what the row pays.
std::string ClaimKey(SeasonEventRewardType row) {
    return std::string(Keys::SeasonEventRewardSaveData) + std::string(EnumName(row));
}

}  // namespace

// The flags in receivedRewards go by position within the row, while rewardsToAnimateOpen holds
// positions on the whole track; ShouldAnimateReward translates between the two.
void SeasonEventProposeController::SaveRewardData::Fields(FieldVisitor& visit) {
    visit("receivedRewards", receivedRewards);
    visit("wasAnimatedOnce", wasAnimatedOnce);
    visit("rewardsToAnimateOpen", rewardsToAnimateOpen);
}

SeasonEventProposeController::SeasonEventProposeController(SeasonEventSettings* settings,
                                                           SeasonEventVisualSettings* visualSettings,
                                                           IAbTestService* abTestService, IShopService* shopService,
                                                           ICommonStatisticsService* commonStatisticsService,
                                                           IPlayerStatisticService* playerStatisticService)
    : LiveOpsProposeController("SeasonEventProposeController", Keys::SeasonEventMainKey,
                               SeasonEventSettings::LiveOpsProposeSettings(abTestService->CommonData()),
                               commonStatisticsService, playerStatisticService),
      settings(settings),
      visualSettings(visualSettings),
      abTestService(abTestService),
      shopService(shopService) {
    // Read before the restore below can add points, so it holds the total without them.
    PointsCountOnPreviousShow = EarnedPoints();
    // The restore reaches the rows through at(), which throws for a missing key, so the rows must
    // be in place before it runs.
    for (const SeasonEventRewardType row : SeasonEventRows::All) storedRows.emplace(row, StoredRowKey(row));
    AttemptRestoreOldUsersData();
    shopService->ShooterSkins()->OnAnyContentOpened.Add(this, &SeasonEventProposeController::AttemptRefreshRewardData);
    shopService->WeaponSkins()->OnAnyContentOpened.Add(this, &SeasonEventProposeController::AttemptRefreshRewardData);
    shopService->PetSkins()->OnAnyContentOpened.Add(this, &SeasonEventProposeController::AttemptRefreshRewardData);
    playerStatisticService->CurrencyData()->OnCurrencyAdded.Add(
        this, &SeasonEventProposeController::CurrencyData_OnCurrencyAdded);
}

SeasonEventProposeController::~SeasonEventProposeController() = default;

// The order matters: the claim records are sized by the generated rows, which the first refresh
// builds.
void SeasonEventProposeController::Initialize() {
    LiveOpsProposeController::Initialize();
    AttemptRefreshRewardData();
    AttemptRefreshReceiveData();
}

// Resets points, rewards, claims and queue for a new season. The base start comes last, so
// whatever it sets off already finds the new rows and records.
void SeasonEventProposeController::StartLiveOps() {
    SetOldSeasonEventRules(false);
    PointsCountOnPreviousShow = 0.0f;
    playerStatisticService->CurrencyData()->SetEarnedCurrency(CurrencyType::SeasonEventPoints, 0.0f);

    const SeasonEventSettings::Data& set = settings->GetRewardsData(ShowsCount(), AbSettings().RewardsVariantIndex);
    for (const SeasonEventRewardType row : SeasonEventRows::All) storedRows.at(row).SetData(set.GetRewardData(row));
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        SaveRewardData record;
        record.receivedRewards.assign(storedRows.at(row).Data().size(), false);
        SetClaimRewardData(row, record);
    }
    SetShouldShowPreviewScreen(true);
    // Called directly, because AttemptRefreshRewardData does nothing while the season is not
    // active.
    RefreshRewardData();
    // The first cells are open without any points being added, so the currency listener would not
    // queue them. ShouldPlayTutorialAnimation looks for exactly these two entries.
    AddElementsToAnimate(0, {Simple, Pass});
    LiveOpsProposeController::StartLiveOps();
}

void SeasonEventProposeController::FinishLiveOps() {
    LiveOpsProposeController::FinishLiveOps();
}

// The level is unloaded inside the transition. The season's screen must be shown after HideAll,
// which would otherwise take it down with the rest.
void SeasonEventProposeController::Propose() {
    Ui::UiScreenManager::Instance()->HideScreen(ScreenType::SeasonEventScreen);
    FromLevelToLevel::PlayTransition({this, [] {
                                          Ui::UiScreenManager::Instance()->HideAll(true);
                                          LevelsManager::Instance()->UnloadLevel();
                                          Ui::UiScreenManager::Instance()->ForceShowScreen(
                                              ScreenType::SeasonEventScreen);
                                      }});
}

// The last flag is set by SeasonEventFinishRoute after a level, so an unclaimed reward alone does
// not raise the alert.
bool SeasonEventProposeController::ShouldShowAlert() const {
    return LiveOpsProposeController::ShouldShowAlert() && CanClaimAnyReward(LevelReachIndex()) &&
           ShouldShowLevelFinishAlert;
}

// The event is named after the first pet found in the generated rows, so these must be built
// before the id is asked for. Without a pet the name is that of PetSkinType::None.
std::string SeasonEventProposeController::LiveOpsAnalyticEventId() const {
    PetSkinType pet = PetSkinType::None;
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        for (const std::shared_ptr<RewardData>& reward : GetGeneratedReward(row)) {
            if (const auto* petReward = dynamic_cast<const PetSkinReward*>(reward.get())) {
                pet = petReward->skinType;
                return LiveOpsNames::SeasonEvent::GetEventName(pet);
            }
        }
    }
    return LiveOpsNames::SeasonEvent::GetEventName(pet);
}

const SeasonEventAbSettings& SeasonEventProposeController::AbSettings() const {
    return abTestService->CommonData().seasonEventAbSettings;
}

float SeasonEventProposeController::PointsPerLevelEnd() const {
    return static_cast<float>(AbSettings().PointsPerLevel);
}

// The track's thresholds, one total for each index. The points paid for finishing a level are a
// different setting, read by PointsPerLevelEnd.
std::vector<int> SeasonEventProposeController::PointsPerLevel() const {
    return settings->GetPointsPerStepVariant(AbSettings().PointsPerStepVariantIndex);
}

float SeasonEventProposeController::EarnedPoints() const {
    return playerStatisticService->CurrencyData()->GetEarnedCurrency(CurrencyType::SeasonEventPoints);
}

// The index of the last threshold that the points meet, within the limits below. With thresholds
// 0, 10 and 25, 12 points stop at the 25, which is at index 2, and give index 1; exactly 25 points
// pass them all.
int SeasonEventProposeController::LevelReachIndex(float points) const {
    const std::vector<int> thresholds = PointsPerLevel();
    const auto above = std::ranges::find_if(thresholds, [points](int threshold) { return threshold > points; });
    const int i = above != thresholds.end() ? static_cast<int>(above - thresholds.begin()) : maxLevel;
    // Cells opened at the start count as reached without points: with three of them, low is 2, and
    // a player with no points is already at index 2.
    const int low = settings->liveOpsStartRewardsCountOpen - 1;
    const int reach = i - 1 < low ? low : std::min(i - 1, maxLevel - 1);
    // The bonus waits for the prize.
    if (reach > MaxLevelIndexWithoutBonus() && !IsRewardClaimed(Main, 0)) return MaxLevelIndexWithoutBonus();
    return reach;
}

// The totals between which the level's progress runs. With thresholds 0, 10 and 25, level 1 gives
// 10 and 25, while level 2 gives 25 and 25 because the index is clamped; a caller that divides by
// the difference must expect zero.
std::pair<int, int> SeasonEventProposeController::LevelMinMaxPoints(int level) const {
    const std::vector<int> thresholds = PointsPerLevel();
    if (thresholds.empty()) return {0, 0};
    const auto at = [&](int index) {
        return thresholds[std::clamp(index, 0, static_cast<int>(thresholds.size()) - 1)];
    };
    return {at(level), at(level + 1)};
}

// Turns a position within a row into one on the whole track. If Simple and Pass end at index 29
// and Main has one cell, Main's cell 0 is at 30 and Bonus's cell 0 at 31.
int SeasonEventProposeController::TrackIndex(SeasonEventRewardType row, int localIndex) const {
    switch (row) {
        case Main: return MaxLevelIndexWithoutMainAndBonus() + 1 + localIndex;
        case Bonus: return MaxLevelIndexWithoutBonus() + 1 + localIndex;
        default: return localIndex;
    }
}

// LevelReachIndex stops short of the bonus until Main's first cell is claimed, so a Bonus cell is
// not reached before that, however many points there are.
bool SeasonEventProposeController::IsRewardReached(int localIndex, SeasonEventRewardType row) const {
    return LevelReachIndex() >= TrackIndex(row, localIndex);
}

// A missing record or an index outside it is logged and counts as unclaimed, so callers need no
// range check of their own.
bool SeasonEventProposeController::IsRewardClaimed(SeasonEventRewardType row, int localIndex) const {
    const std::optional<SaveRewardData> record = GetClaimRewardData(row);
    const std::size_t length = record ? record->receivedRewards.size() : 0;
    if (!record || localIndex < 0 || static_cast<std::size_t>(localIndex) >= length) {
        CustomDebug::LogFormat("Bad logic found. Attempt to get data for index {0} while total length is {1}",
                               localIndex, length);
        return false;
    }
    return record->receivedRewards[localIndex];
}

// True if the cell at this position is claimed in at least one row. A row too short for the index
// answers false.
bool SeasonEventProposeController::IsRewardClaimed(int localIndex) const {
    return std::ranges::any_of(SeasonEventRows::All,
                               [&](SeasonEventRewardType row) { return IsRewardClaimed(row, localIndex); });
}

// Compares the number of claimed flags with the row's length, so a row of length zero counts as
// fully claimed and blocks nothing that waits for it.
bool SeasonEventProposeController::IsAllRewardClaimed(SeasonEventRewardType row) const {
    const std::optional<SaveRewardData> record = GetClaimRewardData(row);
    const auto claimed = record ? std::ranges::count(record->receivedRewards, true) : 0;
    return claimed >= RowLength(row);
}

bool SeasonEventProposeController::CanClaimAnyReward(int reach) const {
    return CanClaimAnyReward(reach, {Simple, Pass, Main, Bonus});
}

// Looks for an unclaimed flag among the cells up to the given reach. The reach is a parameter so
// that SeasonEventFinishRoute can ask about points that are not yet paid.
bool SeasonEventProposeController::CanClaimAnyReward(int reach, const std::vector<SeasonEventRewardType>& rows) const {
    for (const SeasonEventRewardType row : rows) {
        if (row == None) continue;
        if (row == Bonus && !IsRewardReached(0, Bonus)) continue;
        const std::optional<SaveRewardData> record = GetClaimRewardData(row);
        if (!record) continue;
        // The reach is an index, hence the one added: a reach of 2 checks three flags, and a reach
        // of -1 checks none. The row's own size caps the count.
        const auto count = std::min<std::size_t>(record->receivedRewards.size(), std::max(reach + 1, 0));
        if (std::any_of(record->receivedRewards.begin(), record->receivedRewards.begin() + count,
                        [](bool claimed) { return !claimed; }))
            return true;
    }
    return false;
}

// Works out how a cell looks when the screen opens. The checks go from strongest to weakest: not
// reached, claimed, blocked, free to claim. It is not const because asking about a claimed bonus
// clears that claim.
SeasonEventCellState SeasonEventProposeController::DefineElementInitialState(SeasonEventRewardType row,
                                                                             int localIndex) {
    using enum SeasonEventCellState;
    // A cell waiting for its opening animation is reported as not reached, so that it starts
    // closed and the animation has something to open.
    if (ShouldAnimateReward(localIndex, row) || !IsRewardReached(localIndex, row)) return NotReached;

    bool claimed = IsRewardClaimed(row, localIndex);
    // The bonus can be earned repeatedly, so once it is reached again an old claim is wiped and
    // the cell is offered anew.
    if (claimed && row == Bonus) {
        CancelBonusRewardClaim();
        claimed = false;
    }
    if (claimed) return Claimed;

    // With the lock on, Main waits for the whole Pass row, Bonus for the whole Main row, and any
    // other cell for the one before it in its row. Players restored under the old rules are
    // exempt.
    const bool lock = !IsOldSeasonEventRules() && AbSettings().LockIfPreviousUnclaimed;
    bool blocked = false;
    switch (row) {
        case Main: blocked = lock && !IsAllRewardClaimed(Pass); break;
        case Bonus: blocked = lock && !IsAllRewardClaimed(Main); break;
        default: blocked = lock && localIndex >= 1 && !IsRewardClaimed(row, localIndex - 1); break;
    }
    const bool isVideo = SeasonEventRows::IsForVideo(row);
    if (blocked) return isVideo ? ReachedCanNotClaimForAds : ReachedCanNotClaim;
    return isVideo ? CanClaimForAds : ReadyToClaim;
}

// The queue holds track positions, so the row's position is shifted first: if the last index
// without the bonus is 30, Main's cell 0 looks for 30 and Bonus's cell 0 for 31.
bool SeasonEventProposeController::ShouldAnimateReward(int localIndex, SeasonEventRewardType row) const {
    const std::optional<SaveRewardData> record = GetClaimRewardData(row);
    if (!record) return false;
    int trackIndex = localIndex;
    if (row == Main) trackIndex = MaxLevelIndexWithoutBonus() + localIndex;
    if (row == Bonus) trackIndex = MaxLevelIndexWithoutBonus() + localIndex + 1;
    return std::ranges::find(record->rewardsToAnimateOpen, trackIndex) != record->rewardsToAnimateOpen.end();
}

bool SeasonEventProposeController::WasRewardAnimatedOnce(SeasonEventRewardType row) const {
    const std::optional<SaveRewardData> record = GetClaimRewardData(row);
    return record && record->wasAnimatedOnce;
}

// Holds from the start of a season until MarkAllReachedRewardAnimated empties the queue, provided
// that the player has not got past the first index.
bool SeasonEventProposeController::ShouldPlayTutorialAnimation() const {
    return ShouldAnimateReward(0, Simple) && ShouldAnimateReward(0, Pass) && LevelReachIndex() == 0;
}

bool SeasonEventProposeController::ShouldShowPreviewScreen() const {
    return CustomPreferenceStore::GetBool(Keys::SeasonEventShouldShowPreviewScreen);
}

void SeasonEventProposeController::SetShouldShowPreviewScreen(bool value) {
    CustomPreferenceStore::SetBool(Keys::SeasonEventShouldShowPreviewScreen, value);
}

// An unknown row gives a shared empty list, so the returned reference is valid either way.
// RefreshRewardData rebuilds the rows, so don't keep the reference across a refresh.
const RewardList& SeasonEventProposeController::GetGeneratedReward(SeasonEventRewardType row) const {
    static const RewardList empty;
    const auto found = generatedRows.find(row);
    return found != generatedRows.end() ? found->second : empty;
}

// Takes the first pet in row order, whichever row it is in. Null rewards are skipped and logged
// once for the whole search, not once for each.
PetSkinType SeasonEventProposeController::PetMainRewardType() const {
    if (!IsActive()) return PetSkinType::None;
    bool hadNull = false;
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        for (const std::shared_ptr<RewardData>& reward : GetGeneratedReward(row)) {
            if (!reward) {
                hadNull = true;
                continue;
            }
            if (const auto* pet = dynamic_cast<const PetSkinReward*>(reward.get())) {
                if (hadNull) CustomDebug::Log("One of reward is NULL.");
                return pet->skinType;
            }
        }
    }
    if (hadNull) CustomDebug::Log("One of reward is NULL.");
    CustomDebug::Log("Found reward data isn't a PetSkinReward instance");
    return PetSkinType::None;
}

// True also for an empty Main row. AttemptRestoreOldUsersData may put the bonus rewards in Main
// when the player already owns the pet, which can leave the row without one.
bool SeasonEventProposeController::ShouldConsiderMainRewardClaimedForOldUsers() const {
    return std::ranges::none_of(GetGeneratedReward(Main), [](const std::shared_ptr<RewardData>& reward) {
        return dynamic_cast<const PetSkinReward*>(reward.get()) != nullptr;
    });
}

// The module comes as text from the A/B data; a name that does not parse falls back to rewarded
// video and is logged.
AdModule SeasonEventProposeController::AdModule() const {
    const std::string& value = AbSettings().AdModule;
    if (const auto module = ParseEnum<Inkvale::AdModule>(value)) return *module;
    CustomDebug::Log("Wrong parse for " + value + ". Returned RewardedVideo as default");
    return AdModule::RewardedVideo;
}

// Set when an old player's season is restored and cleared when a new one starts, so the exemption
// from the lock lasts for that one season.
bool SeasonEventProposeController::IsOldSeasonEventRules() const {
    return CustomPreferenceStore::GetBool(Keys::WasOldSeasonEventActiveOnStart);
}

void SeasonEventProposeController::SetOldSeasonEventRules(bool value) {
    CustomPreferenceStore::SetBool(Keys::WasOldSeasonEventActiveOnStart, value);
}

// A record shorter than the index grows, with the cells in between left unclaimed: marking index 4
// in a record of three flags makes it five long, with index 3 false. A negative index changes
// nothing.
void SeasonEventProposeController::MarkRewardReceived(SeasonEventRewardType row, int localIndex) {
    SaveRewardData record = GetClaimRewardData(row).value_or(SaveRewardData{});
    if (localIndex < 0) return;
    if (static_cast<std::size_t>(localIndex) >= record.receivedRewards.size())
        record.receivedRewards.resize(localIndex + 1, false);
    record.receivedRewards[localIndex] = true;
    SetClaimRewardData(row, record);
}

// Claims the whole Main row at once, which also lets LevelReachIndex go on into the bonus, and
// reports the season as completed.
void SeasonEventProposeController::MarkMainRewardReceived() {
    SaveRewardData record = GetClaimRewardData(Main).value_or(SaveRewardData{});
    // Fill only touches flags that exist. Without growing the record first, an empty one would
    // stay empty and Main would still read as unclaimed.
    if (record.receivedRewards.size() < GetGeneratedReward(Main).size())
        record.receivedRewards.resize(GetGeneratedReward(Main).size(), false);
    std::fill(record.receivedRewards.begin(), record.receivedRewards.end(), true);
    SetClaimRewardData(Main, record);
    SetCurrentLiveOpsTaskCompleted(true);
    AnalyticHelper::SendLiveOpsCompleteEvent(LiveOpsAnalyticName(), LiveOpsAnalyticEventId());
}

// Sends the player back to the prize's threshold so that the bonus can be earned again. If that
// threshold is 900 and the last one 1000, 100 points go, and a total of 1030 becomes 930: the 30
// points of surplus are kept.
void SeasonEventProposeController::MarkBonusRewardReceived() {
    const std::vector<int> thresholds = PointsPerLevel();
    if (!thresholds.empty()) {
        const int mainIndex = std::clamp(MaxLevelIndexWithoutBonus(), 0, static_cast<int>(thresholds.size()) - 1);
        const int a = thresholds[mainIndex];
        const int b = thresholds.back();
        RemovePoints(static_cast<float>(b - a));
        PointsCountOnPreviousShow = static_cast<float>(b);
    }
    CancelBonusRewardClaim();
}

// Only the flags are cleared; the record keeps its length and its queue of openings.
void SeasonEventProposeController::CancelBonusRewardClaim() {
    SaveRewardData record = GetClaimRewardData(Bonus).value_or(SaveRewardData{});
    std::fill(record.receivedRewards.begin(), record.receivedRewards.end(), false);
    SetClaimRewardData(Bonus, record);
}

// Takes a position on the whole track, not within a row. A repeated entry does no harm, as lookups
// only ask whether the index is present and the queue is later emptied whole.
void SeasonEventProposeController::AddElementsToAnimate(int trackIndex,
                                                        const std::vector<SeasonEventRewardType>& rows) {
    for (const SeasonEventRewardType row : rows) {
        SaveRewardData record = GetClaimRewardData(row).value_or(SaveRewardData{});
        record.rewardsToAnimateOpen.push_back(trackIndex);
        SetClaimRewardData(row, record);
    }
}

void SeasonEventProposeController::MarkAllReachedRewardAnimated() {
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        std::optional<SaveRewardData> record = GetClaimRewardData(row);
        if (!record) continue;
        // Must be read before the queue is cleared. A row with nothing queued keeps its earlier
        // value, so the mark stays until StartLiveOps writes a new record.
        if (!record->rewardsToAnimateOpen.empty()) record->wasAnimatedOnce = true;
        record->rewardsToAnimateOpen.clear();
        SetClaimRewardData(row, *record);
    }
}

// An empty string means that nothing was stored for the row. Callers tell this apart from a record
// with no claims, or replace it with a blank one.
std::optional<SeasonEventProposeController::SaveRewardData> SeasonEventProposeController::GetClaimRewardData(
    SeasonEventRewardType row) const {
    const std::string key = ClaimKey(row);
    if (CustomPreferenceStore::GetString(key).empty()) return std::nullopt;
    return StoredValues::Record<SaveRewardData>(key);
}

void SeasonEventProposeController::SetClaimRewardData(SeasonEventRewardType row, const SaveRewardData& record) const {
    CustomPreferenceStore::SetObjectValue(ClaimKey(row), record);
}

// A zero or negative amount is ignored, as happens when the prize's threshold is also the last
// one.
void SeasonEventProposeController::RemovePoints(float amount) const {
    if (amount <= 0.0f) return;
    playerStatisticService->CurrencyData()->TryRemoveCurrency(CurrencyType::SeasonEventPoints, amount);
}

void SeasonEventProposeController::AttemptRefreshRewardData() {
    if (IsMechanicAvailable() && IsActive()) RefreshRewardData();
}

// Gives each row a record with at least one flag for each generated cell. Records only grow here,
// so claims already made are kept.
void SeasonEventProposeController::AttemptRefreshReceiveData() {
    if (!IsMechanicAvailable() || !IsActive()) return;
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        SaveRewardData record = GetClaimRewardData(row).value_or(SaveRewardData{});
        if (record.receivedRewards.size() < GetGeneratedReward(row).size())
            record.receivedRewards.resize(GetGeneratedReward(row).size(), false);
        SetClaimRewardData(row, record);
    }
}

void SeasonEventProposeController::RefreshRewardData() {
    generatedRows.clear();
    std::size_t longest = 0;
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        RewardList stored = storedRows.at(row).Data();
        longest = std::max(longest, stored.size());
        generatedRows[row] = ActualizeRewardData(row, std::move(stored));
    }
    // One more than the last index of the track: with 30 cells in the longest row and one each in
    // Main and Bonus it is 32, and the reach stops at 31.
    maxLevel = static_cast<int>(longest) + RowLength(Main) + RowLength(Bonus);
}

RewardList SeasonEventProposeController::ActualizeRewardData(SeasonEventRewardType row, RewardList rewards) const {
    // An owned skin gives way to its stand-in unless the player took it from this very cell: a claimed skin keeps
    // its look.
    const std::optional<SaveRewardData> record = GetClaimRewardData(row);
    const auto isClaimed = [&](std::size_t index) {
        return record && index < record->receivedRewards.size() && record->receivedRewards[index];
    };
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        std::shared_ptr<RewardData>& reward = rewards[i];
        if (!reward) continue;
        const RewardType type = reward->Type();
        const bool isOutfit = type == RewardType::ShooterSkin || type == RewardType::WeaponSkin;
        if ((isOutfit || type == RewardType::PetSkin) && !reward->IsAvailableForRewardPack() && !isClaimed(i)) {
            const std::shared_ptr<CurrencyReward>& standIn =
                isOutfit ? settings->skinsReplaceReward : settings->petsReplaceReward;
            if (standIn) reward = standIn;
            continue;
        }
        if (auto* currency = dynamic_cast<CurrencyReward*>(reward.get());
            currency && !CurrencyTypeExtensions::IsAvailableForShow(currency->currencyType)) {
            // The value is converted before the type is overwritten, because the conversion needs
            // the old type.
            currency->value = CurrencyTypeExtensions::ToPremium(currency->currencyType, currency->value);
            currency->currencyType = CurrencyType::Premium;
        }
    }
    return rewards;
}

// Carries a season begun under the older storage over to the rows and points used here. The stored
// count of finished levels marks such a player; without it nothing happens.
void SeasonEventProposeController::AttemptRestoreOldUsersData() {
    const std::string countKey = Keys::SeasonEventFinishedLevelsCountOnStart;
    if (!CustomPreferenceStore::HasKey(countKey)) return;
    const int countOnStart = CustomPreferenceStore::GetInt(countKey);
    // Removed even if the season is not active, so that a leftover count cannot be applied to a
    // later season.
    CustomPreferenceStore::DeleteKey(countKey);
    if (!IsActive()) return;

    SetOldSeasonEventRules(true);
    storedRows.at(Simple).SetData(RewardDataSerializationArray(Keys::LastSeasonEventReward).Data());
    storedRows.at(Pass).SetData(RewardDataSerializationArray(Keys::LastSeasonEventPassReward).Data());

    const std::vector<int> thresholds = PointsPerLevel();
    if (!thresholds.empty()) {
        // Levels finished since the start become a track index: with one cell open at the start,
        // 15 levels finished now and 10 then, the index is 1 + 15 - 10 - 1 = 5, and the player
        // gets the points of threshold 5.
        const int index = std::clamp(
            settings->liveOpsStartRewardsCountOpen + commonStatisticsService->LevelsFinishedCount() - countOnStart - 1,
            0, static_cast<int>(thresholds.size()) - 1);
        // Before the currency listener, so that this addition queues nothing. The restore runs once.
        const Journal::Claim claim(Journal::IsOpen() ? "season:old_points" : "");
        playerStatisticService->CurrencyData()->AddCurrency(CurrencyType::SeasonEventPoints,
                                                            static_cast<float>(thresholds[index]));
    }

    const int variant = AbSettings().RewardsVariantIndex;
    const SeasonEventSettings::Data& set = settings->GetRewardsData(ShowsCount() - 1, variant);
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        RewardList stored = storedRows.at(row).Data();
        // Rows that came over from the old storage keep their rewards; only the empty ones are
        // filled from the settings.
        if (stored.empty()) {
            stored = set.GetRewardData(row);
            storedRows.at(row).SetData(stored);
        }
        if (row != Pass) continue;
        for (std::shared_ptr<RewardData>& reward : stored) {
            const auto* pet = dynamic_cast<const PetSkinReward*>(reward.get());
            if (pet == nullptr) continue;
            if (shopService->PetSkins()->IsBought(pet->skinType)) {
                storedRows.at(Main).SetData(storedRows.at(Bonus).Data());
            } else {
                reward = settings->GetOldUserPetReplaceRewardData(variant);
            }
        }
        storedRows.at(Pass).SetData(stored);
    }
    // The points and the rows with the count's leaving: a kill before it restores them again, never twice.
    CustomPreferenceStore::Commit();
}

// Queues an opening animation for each index that the new points have passed. The event arrives
// after the addition, so the earlier total is found by subtraction.
void SeasonEventProposeController::CurrencyData_OnCurrencyAdded(CurrencyType type, float amount) {
    if (type != CurrencyType::SeasonEventPoints || !IsActive()) return;
    const float current = EarnedPoints();
    const int before = LevelReachIndex(current - amount);
    const int after = LevelReachIndex(current);
    // One addition can pass several indices: with thresholds 0, 10 and 25, going from 8 to 28
    // points queues 1 and 2. If the reach has not moved, the loop does not run.
    for (int level = before + 1; level <= after; ++level) {
        std::vector<SeasonEventRewardType> rows;
        for (const SeasonEventRewardType row : SeasonEventRows::All) {
            // Bonus and Main join only from the index where their own part of the track begins;
            // before it they have no cell to open.
            if (row == Bonus && level <= MaxLevelIndexWithoutBonus()) continue;
            if (row == Main && level <= MaxLevelIndexWithoutMainAndBonus()) continue;
            rows.push_back(row);
        }
        AddElementsToAnimate(level, rows);
    }
}

}  // namespace Inkvale
