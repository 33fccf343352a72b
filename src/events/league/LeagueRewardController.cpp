/*
 * Draws what each place of a league period pays, remembers which periods are still owed, and
 * grants the rewards once a period ends or a stage is reached. When a period starts, one listener
 * stores a record of rewards per place, and another appends the period to a held list. A finish
 * claim takes an ended period from that list, looks up its record by period and league, and picks
 * the place by the board's current position. Granted rewards then wait in a stored record until
 * the menu reports them shown. All of this state lives in the preference store, so the order of
 * reading, granting, keeping and clearing matters.
 */
#include "events/league/LeagueRewardController.h"

#include <algorithm>

#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredRecord.h"
#include "core/persistence/StoredValues.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "events/league/LeagueIntermediateRewardController.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueUnseenRewards.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"

namespace Inkvale {

namespace League = PrefsKeys::Proposal::League;

namespace {

/// The chests granted as the skulls that reached them were counted, oldest first, until the menu has shown each.
StoredRecord<std::vector<UnseenLeagueRewards>> UnseenChests() {
    // Every call makes a new handle on the same stored name, so the methods below share the list
    // through the store and not through a member.
    return StoredRecord<std::vector<UnseenLeagueRewards>>("league_unseen_intermediate_rewards");
}

/// The end of the period claimed last, paid as it was decided, until the menu has shown it.
StoredRecord<UnseenLeagueEnd> UnseenEnds() {
    return StoredRecord<UnseenLeagueEnd>("league_unseen_finish");
}

}  // namespace

void LeagueRewardHoldData::Fields(FieldVisitor& visit) {
    visit("league", league);
    visit("liveOpsId", liveOpsId);
}

// The place's rewards are not visited, so the stored record holds only the position and its type.
// The rewards lie under a key of their own, built by GetPositionsRewardSaveKey.
void ILeagueRewardController::PositionRewardData::Fields(FieldVisitor& visit) {
    visit("boardPosition", boardPosition);
    visit("leagueRewardType", leagueRewardType);
}

void ILeagueRewardController::Data::Fields(FieldVisitor& visit) {
    visit("leagueRewardHoldData", leagueRewardHoldData);
    visit("positionsRewardData", positionsRewardData);
}

LeagueRewardController::LeagueRewardController(LiveOpsProposeController* liveOpsProposeController,
                                               LeagueLeaderBoard* leaderBoard)
    : liveOpsProposeController(liveOpsProposeController), leaderBoard(leaderBoard) {
    liveOpsProposeController->OnStarted.Add(this, &LeagueRewardController::LiveOpsProposeController_OnLiveOpsStarted);
}

// Can be null. AddLeagueData then stores nothing, and IsRewardChanged reports no change.
LeagueRewardSettings* LeagueRewardController::Settings() const {
    return LeagueLinks::Get().leagueRewardSettings.Get();
}

// A missing key means that no record was ever saved. The empty list is written first, and a period
// already running then gets its record here, without waiting for a start event.
void LeagueRewardController::Initialize() {
    if (!CustomPreferenceStore::HasKey(League::SavedLeagueRewardHoldDataKey)) {
        CustomPreferenceStore::SetObjectValue(League::SavedLeagueRewardHoldDataKey, std::vector<Data>{});
        if (liveOpsProposeController->IsActive()) LiveOpsProposeController_OnLiveOpsStarted();
    }
    // Needed when the key was already there, as nothing else has filled the loaded copy that the
    // lookups search.
    RefreshLoadedLeagueRewardHoldData();
}

void LeagueRewardController::LiveOpsProposeController_OnLiveOpsStarted() {
    AddLeagueData(liveOpsProposeController->CurrentLiveOpsId(), leaderBoard->LeagueType(),
                  liveOpsProposeController->ShowsCount());
}

// Period "p2" and place 3 give "positions_reward_data_save_key_p2_3". The text is a stored name:
// with another format, rewards already drawn would no longer be found.
std::string LeagueRewardController::GetPositionsRewardSaveKey(const std::string& liveOpsId, int boardPosition) {
    return "positions_reward_data_save_key_" + liveOpsId + "_" + std::to_string(boardPosition);
}

std::vector<ILeagueRewardController::Data> LeagueRewardController::SavedLeagueRewardHoldData() const {
    return StoredValues::Record<std::vector<Data>>(League::SavedLeagueRewardHoldDataKey).value_or(std::vector<Data>{});
}

// Saving and reloading go together so that FindLoaded sees the change at once. The reload replaces
// the loaded list, so pointers got earlier from the Find methods must not be used after this call.
void LeagueRewardController::SetSavedLeagueRewardHoldData(const std::vector<Data>& value) {
    CustomPreferenceStore::SetObjectValue(League::SavedLeagueRewardHoldDataKey, value);
    RefreshLoadedLeagueRewardHoldData();
}

void LeagueRewardController::RefreshLoadedLeagueRewardHoldData() {
    loadedLeagueRewardHoldData = SavedLeagueRewardHoldData();
    for (Data& record : loadedLeagueRewardHoldData) {
        for (PositionRewardData& place : record.positionsRewardData) {
            // The loaded place carries no link to its rewards, so it is tied again to the key
            // under which AddLeagueData set them.
            place.rewardDataSerialization = RewardDataSerializationArray(
                GetPositionsRewardSaveKey(record.leagueRewardHoldData.liveOpsId, place.boardPosition));
        }
    }
}

// Draws the rewards of all places once and stores them, so that later previews and the payout read
// the same draw.
void LeagueRewardController::AddLeagueData(const std::string& liveOpsId, LeagueType leagueType, int showCount) {
    const LeagueRewardSettings* settings = Settings();
    if (!settings) return;
    RewardList mustHave;
    // The sequence is indexed from zero: a count of 1 asks for entry 0, a count of 3 for entry 2.
    // When the sequence has no such entry, the recurring rewards take its place.
    if (!settings->TryGetSequenceRewards(showCount - 1, mustHave)) mustHave = settings->GetReccuringRewards();
    Data record{{leagueType, liveOpsId}, {}};
    // Both ends are included: a range of 1 to 3 gives three places.
    for (int place = settings->GetMinPosition(leagueType); place <= settings->GetMaxPosition(leagueType); ++place) {
        const LeagueFinishRewardData* row = settings->FindLeagueFinishRewardData(place, leagueType);
        // A place without a row is still recorded, with type None and an empty list, so a later
        // lookup finds the place and pays nothing.
        PositionRewardData position{place, row ? row->leagueRewardType : LeagueRewardType::None,
                                    RewardDataSerializationArray(GetPositionsRewardSaveKey(liveOpsId, place))};
        // The rewards must be set through the key before the record is saved, because the reload
        // that follows builds its places from the keys alone.
        position.rewardDataSerialization.SetData(row ? row->GenerateRewards(mustHave) : RewardList{});
        record.positionsRewardData.push_back(std::move(position));
    }
    std::vector<Data> saved = SavedLeagueRewardHoldData();
    saved.push_back(std::move(record));
    SetSavedLeagueRewardHoldData(saved);
}

// Both league and period must match. With duplicates the first one saved wins. The pointer leads
// into the loaded list and lasts only until the next reload.
const ILeagueRewardController::Data* LeagueRewardController::FindLoaded(const std::string& liveOpsId,
                                                                        LeagueType leagueType) const {
    const auto found = std::ranges::find_if(loadedLeagueRewardHoldData, [&](const Data& record) {
        return record.leagueRewardHoldData.league == leagueType && record.leagueRewardHoldData.liveOpsId == liveOpsId;
    });
    return found == loadedLeagueRewardHoldData.end() ? nullptr : &*found;
}

const ILeagueRewardController::Data* LeagueRewardController::FindOrCreate(const std::string& liveOpsId,
                                                                          LeagueType leagueType) {
    // Null comes back only when AddLeagueData had no settings to draw from; otherwise the record
    // just added is found by the second search.
    if (const Data* record = FindLoaded(liveOpsId, leagueType)) return record;
    CustomDebug::LogFormat("New leguew reward data was instantly created in {0}", "LeagueRewardController");
    AddLeagueData(liveOpsId, leagueType, liveOpsProposeController->ShowsCount());
    return FindLoaded(liveOpsId, leagueType);
}

const ILeagueRewardController::PositionRewardData* LeagueRewardController::FindPositionRewardData(
    const std::string& liveOpsId, LeagueType leagueType, int boardPosition) {
    const Data* record = FindOrCreate(liveOpsId, leagueType);
    if (record == nullptr) {
        CustomDebug::Log(Format("Can't find data for \nboardPosition = {0}", boardPosition) +
                         Format("\nleagueType = {0}", leagueType) + "\nliveOpsId = " + liveOpsId);
        return nullptr;
    }
    const auto found =
        std::ranges::find(record->positionsRewardData, boardPosition, &PositionRewardData::boardPosition);
    // Null here means that the record exists but has no such place, for instance a position beyond
    // the league's last one. Unlike a missing record, this is not logged.
    return found == record->positionsRewardData.end() ? nullptr : &*found;
}

// May draw and store a record as a side effect, through FindOrCreate. An unknown place gives an
// empty list.
RewardList LeagueRewardController::GetFinishedEventRewards(const std::string& liveOpsId, LeagueType leagueType,
                                                           int boardPosition) {
    const PositionRewardData* place = FindPositionRewardData(liveOpsId, leagueType, boardPosition);
    return place ? place->rewardDataSerialization.Data() : RewardList{};
}

std::optional<UiLeagueRewardData> LeagueRewardController::GetLeagueRewardPreviewData(const std::string& liveOpsId,
                                                                                     LeagueType leagueType,
                                                                                     int boardPosition) {
    const PositionRewardData* place = FindPositionRewardData(liveOpsId, leagueType, boardPosition);
    if (place == nullptr) return std::nullopt;
    return UiLeagueRewardData{place->leagueRewardType, place->rewardDataSerialization.Data()};
}

std::optional<std::vector<ILeagueRewardController::PositionRewardData>>
LeagueRewardController::GetLeagueRewardPreviewData(const std::string& liveOpsId, LeagueType leagueType) {
    const Data* record = FindOrCreate(liveOpsId, leagueType);
    if (record == nullptr) {
        CustomDebug::Log(Format("Can't find data for $\nleagueType = {0}", leagueType) + "\nliveOpsId = " + liveOpsId);
        return std::nullopt;
    }
    // Returns a copy, so the caller's places outlive a later ClearSavedRewards.
    return record->positionsRewardData;
}

// Removes every record that matches both values. Once it is gone, asking for the same period again
// makes FindOrCreate draw anew, so read all that is needed first.
void LeagueRewardController::ClearSavedRewards(const std::string& liveOpsId, LeagueType leagueType) {
    std::vector<Data> saved = SavedLeagueRewardHoldData();
    std::erase_if(saved, [&](const Data& record) {
        return record.leagueRewardHoldData.league == leagueType && record.leagueRewardHoldData.liveOpsId == liveOpsId;
    });
    SetSavedLeagueRewardHoldData(saved);
}

// Compares the settings rows with freshly generated rewards, not the stored draw of a period. Only
// the reward types and their order count: two lists that differ just in amounts are reported as
// unchanged.
bool LeagueRewardController::IsRewardChanged(LeagueType leagueType, int oldPosition, int newPosition) const {
    const LeagueRewardSettings* settings = Settings();
    if (!settings) return false;
    const LeagueFinishRewardData* oldRow = settings->FindLeagueFinishRewardData(oldPosition, leagueType);
    const LeagueFinishRewardData* newRow = settings->FindLeagueFinishRewardData(newPosition, leagueType);
    // Two places served by the same row, say 4 and 5, end here without generating anything. So do
    // two places that both have no row.
    if (oldRow == newRow) return false;
    if (!oldRow || !newRow) return true;
    if (oldRow->leagueRewardType != newRow->leagueRewardType) return true;
    const RewardList oldRewards = oldRow->GenerateRewards();
    const RewardList newRewards = newRow->GenerateRewards();
    if (oldRewards.size() != newRewards.size()) return true;
    // The sizes are equal by now, so one index is valid in both lists.
    for (std::size_t i = 0; i < oldRewards.size(); ++i) {
        if (oldRewards[i]->Type() != newRewards[i]->Type()) return true;
    }
    return false;
}

LeagueClaimRewardController::LeagueClaimRewardController(
    LeagueProposeController* liveOpsProposeController, ILeagueRewardController* leagueRewardController,
    ILeagueIntermediateRewardController* leagueIntermediateRewardController)
    : controller(liveOpsProposeController),
      rewardController(leagueRewardController),
      intermediateController(leagueIntermediateRewardController) {
    liveOpsProposeController->OnStarted.Add(this,
                                            &LeagueClaimRewardController::LiveOpsProposeController_OnLiveOpsStarted);
    // Creates the empty list only when the key is missing; periods still owed from an earlier run
    // are left as they are.
    if (!CustomPreferenceStore::HasKey(League::LeagueSavedRewardDataInfo)) SetSavedRewardData({});
}

std::vector<LeagueRewardHoldData> LeagueClaimRewardController::SavedRewardData() const {
    return StoredValues::Record<std::vector<LeagueRewardHoldData>>(League::LeagueSavedRewardDataInfo)
        .value_or(std::vector<LeagueRewardHoldData>{});
}

void LeagueClaimRewardController::SetSavedRewardData(const std::vector<LeagueRewardHoldData>& value) {
    CustomPreferenceStore::SetObjectValue(League::LeagueSavedRewardDataInfo, value);
}

// The league is read from the board at the moment of the call, so an entry can fall behind the
// board until RecalculateFinishReward renews it.
LeagueRewardHoldData LeagueClaimRewardController::CurrentRewardDataToHold() const {
    return {controller->LeaderBoard()->LeagueType(), controller->CurrentLiveOpsId()};
}

// Appending keeps the list in order of start, and ClaimHeldPeriod takes the first entry that fits,
// so an earlier period is paid before a later one.
void LeagueClaimRewardController::LiveOpsProposeController_OnLiveOpsStarted() {
    std::vector<LeagueRewardHoldData> held = SavedRewardData();
    held.push_back(CurrentRewardDataToHold());
    SetSavedRewardData(held);
}

// Not the same question as controller->IsActive(), which the finish claim uses to tell whether the
// current period is still running. Claims need this one to hold as well.
bool LeagueClaimRewardController::IsActive() const {
    return controller && controller->IsMechanicAvailable() && controller->IsEnoughLevelsFinished() &&
           controller->WasFirstLiveOpsStarted();
}

// With "p1" and "p2" held while "p2" runs, "p1" makes this true. With only "p2" held it stays
// false until that period stops running, when any held entry will do.
bool LeagueClaimRewardController::CanClaimFinishReward() const {
    const std::vector<LeagueRewardHoldData> held = SavedRewardData();
    if (held.empty()) return false;
    if (!controller->IsActive()) return true;
    const std::string current = controller->CurrentLiveOpsId();
    return std::ranges::any_of(held, [&](const LeagueRewardHoldData& entry) { return entry.liveOpsId != current; });
}

bool LeagueClaimRewardController::CanClaimIntermediateReward() const {
    return intermediateController->IsNewRewardReached();
}

// Replaces the running period's entry with one that names the board's present league. If the entry
// says league A and the board now says B, the entry for B is stored at the end of the list.
// Entries of other periods are left alone.
void LeagueClaimRewardController::RecalculateFinishReward() {
    std::vector<LeagueRewardHoldData> held = SavedRewardData();
    const LeagueLeaderBoard& board = *controller->LeaderBoard();
    const std::string current = controller->CurrentLiveOpsId();
    for (auto entry = held.begin(); entry != held.end(); ++entry) {
        // An entry is renewed if its league differs from the board's or the player's position
        // differs from the previous one.
        const bool qualifies =
            entry->league != board.LeagueType() || board.CurrentPlayerPosition() != board.PreviousLeaderBoardPosition();
        if (!qualifies || entry->liveOpsId != current) continue;
        // Erasing makes the loop's iterator invalid, so the method must return after the save and
        // not go on looping.
        held.erase(entry);
        held.push_back(CurrentRewardDataToHold());
        SetSavedRewardData(held);
        return;
    }
}

// Hands the rewards to the caller without opening them. The period leaves the held list, so a
// second call does not return it again.
bool LeagueClaimRewardController::TryClaimFinishReward(
    RewardList& rewards, std::optional<std::vector<ILeagueRewardController::PositionRewardData>>& uiLeagueRewardData) {
    return ClaimHeldPeriod(rewards, uiLeagueRewardData).has_value();
}

// Takes one ended period out of the held list and gives back its rewards and places. Nothing is
// granted here; ClaimFinishedPeriod does that.
std::optional<LeagueRewardHoldData> LeagueClaimRewardController::ClaimHeldPeriod(
    RewardList& rewards, std::optional<std::vector<ILeagueRewardController::PositionRewardData>>& uiLeagueRewardData) {
    // Both outputs are emptied first, so a claim that fails leaves no results from an earlier
    // call.
    rewards.clear();
    uiLeagueRewardData.reset();
    if (!IsActive() || !CanClaimFinishReward()) return std::nullopt;
    std::vector<LeagueRewardHoldData> held = SavedRewardData();
    if (held.empty()) {
        CustomDebug::Log("Saved reward data is NULL");
        return std::nullopt;
    }
    const std::string current = controller->CurrentLiveOpsId();
    // While a period runs, its own entry is passed over. With "p1", "p2" held and "p2" running,
    // "p1" is chosen; with none running, simply the first entry.
    auto entry =
        controller->IsActive()
            ? std::ranges::find_if(held, [&](const LeagueRewardHoldData& held) { return held.liveOpsId != current; })
            : held.begin();
    if (entry == held.end()) return std::nullopt;
    // A copy, because the entry is erased below while its values are still to be returned.
    const LeagueRewardHoldData period = *entry;
    // The held entry stores no position, so the board must not have been reset for another period
    // before this line.
    rewards = rewardController->GetFinishedEventRewards(period.liveOpsId, period.league,
                                                        controller->LeaderBoard()->CurrentPlayerPosition());
    uiLeagueRewardData = rewardController->GetLeagueRewardPreviewData(period.liveOpsId, period.league);
    // Must follow both reads above: with the record gone, either of them would draw new rewards
    // for the period.
    rewardController->ClearSavedRewards(period.liveOpsId, period.league);
    held.erase(entry);
    SetSavedRewardData(held);
    return period;
}

// A show count of 3, stage 1 and 2 rewards earned give "league:3:intermediate:1:2".
std::string LeagueClaimRewardController::IntermediateRewardClaim() const {
    if (!Journal::IsOpen()) return {};
    return "league:" + std::to_string(controller->ShowsCount()) +
           ":intermediate:" + std::to_string(intermediateController->CurrentStageIndex()) + ":" +
           std::to_string(intermediateController->EarnedRewardsPerStage());
}

// A chest waiting to be shown does not make this true by itself; HasUnseenRewards covers that
// case.
bool LeagueClaimRewardController::CanClaimReward() const {
    return CanClaimFinishReward() || CanClaimIntermediateReward() || UnseenEnds().IsKept();
}

bool LeagueClaimRewardController::ClaimFinishedPeriod() {
    // One end waits at a time: a later one is claimed once the menu has shown it.
    if (UnseenEnds().IsKept()) return false;
    RewardList rewards;
    std::optional<std::vector<ILeagueRewardController::PositionRewardData>> places;
    const std::optional<LeagueRewardHoldData> period = ClaimHeldPeriod(rewards, places);
    // A held entry that names no period, as a spoilt list gives, pays nothing and has no end to show.
    if (!period || period->liveOpsId.empty()) return false;
    // The paid part stays empty until the grant below has been made.
    UnseenLeagueEnd end{
        period->liveOpsId, true, places.value_or(std::vector<ILeagueRewardController::PositionRewardData>{}), {}};
    std::string claim = "league:" + period->liveOpsId + ":finish";
    {
        // The name covers only the grant: the braces end it before the string is moved into the
        // kept record.
        const Journal::Claim named(claim);
        RewardDataUtility::OpenRewards(rewards);
    }
    end.paid = UnseenLeagueRewards::Of(std::move(claim), rewards);
    // Kept even when the place paid nothing, since the end still has a board to show.
    UnseenEnds().Keep(end);
    return true;
}

std::optional<UnseenLeagueEnd> LeagueClaimRewardController::UnseenEnd() const {
    return UnseenEnds().Peek();
}

// First of two steps: the board is marked as shown while the record stays, and ForgetUnseenEnd
// later removes the whole of it. Calling this again, or with no end waiting, changes nothing.
void LeagueClaimRewardController::ForgetUnseenEndScreen() {
    std::optional<UnseenLeagueEnd> end = UnseenEnds().Peek();
    if (!end || !end->hasEndScreen) return;
    end->hasEndScreen = false;
    UnseenEnds().Keep(*end);
}

void LeagueClaimRewardController::ForgetUnseenEnd() {
    UnseenEnds().Forget();
}

bool LeagueClaimRewardController::SettleUndeliveredFinishRewards() {
    if (!CustomPreferenceStore::HasKey(League::LeagueUndeliveredFinishRewards)) return false;
    const RewardList rewards = RewardDataSerializationArray(League::LeagueUndeliveredFinishRewards).Data();
    // The grant runs under the name stored with the rewards, not under a newly made one.
    std::string claim = CustomPreferenceStore::GetString(League::LeagueUndeliveredFinishClaim);
    {
        const Journal::Claim named(claim);
        RewardDataUtility::OpenRewards(rewards);
    }
    // Its end screen had been shown; what is left to show is what it paid.
    UnseenEnds().Keep({"", false, {}, UnseenLeagueRewards::Of(std::move(claim), rewards)});
    // Deleted only after the rewards have been read, granted and kept. Without this key the next
    // call returns false, so the same rewards are not granted twice.
    CustomPreferenceStore::DeleteKey(League::LeagueUndeliveredFinishRewards);
    CustomPreferenceStore::DeleteKey(League::LeagueUndeliveredFinishClaim);
    return true;
}

// Like TryClaimFinishReward, this leaves the opening of the rewards to the caller. It returns
// false when the claimed list turns out empty.
bool LeagueClaimRewardController::TryClaimIntermediateReward(RewardList& rewards) {
    rewards.clear();
    if (!IsActive() || !CanClaimIntermediateReward()) return false;
    rewards = intermediateController->GetIntermediateEventRewards();
    return !rewards.empty();
}

bool LeagueClaimRewardController::ClaimReachedChests() {
    // Starts from the chests still waiting, so new ones join behind them and the old ones are not
    // lost when the list is kept again.
    std::vector<UnseenLeagueRewards> unseen = UnseenChests().Peek().value_or(std::vector<UnseenLeagueRewards>{});
    const std::size_t before = unseen.size();
    // Each claim moves the ladder on by one reward, so the loop ends with the table's last reached row.
    while (IsActive() && CanClaimIntermediateReward()) {
        // The name must be taken before the claim, which moves the stage and earned count it is
        // made from.
        std::string claim = IntermediateRewardClaim();
        const RewardList rewards = intermediateController->GetIntermediateEventRewards();
        // An empty reward is neither opened nor given a chest to show.
        if (rewards.empty()) continue;
        {
            const Journal::Claim named(claim);
            RewardDataUtility::OpenRewards(rewards);
        }
        unseen.push_back(UnseenLeagueRewards::Of(std::move(claim), rewards));
    }
    // One chest waiting and two granted make three against one, so the list is stored. With equal
    // sizes the store is left untouched.
    if (unseen.size() == before) return false;
    UnseenChests().Keep(unseen);
    return true;
}

std::optional<UnseenLeagueRewards> LeagueClaimRewardController::UnseenChest() const {
    std::optional<std::vector<UnseenLeagueRewards>> unseen = UnseenChests().Peek();
    if (!unseen || unseen->empty()) return std::nullopt;
    return unseen->front();
}

void LeagueClaimRewardController::ForgetUnseenChest() {
    std::vector<UnseenLeagueRewards> unseen = UnseenChests().Peek().value_or(std::vector<UnseenLeagueRewards>{});
    if (!unseen.empty()) unseen.erase(unseen.begin());
    // An emptied list is forgotten and not stored, because HasUnseenRewards asks only whether the
    // record is kept, not whether it has entries.
    unseen.empty() ? UnseenChests().Forget() : UnseenChests().Keep(unseen);
}

bool LeagueClaimRewardController::HasUnseenRewards() const {
    return UnseenChests().IsKept() || UnseenEnds().IsKept();
}

}  // namespace Inkvale
