/*
 * Supplies the event's configured content: reward lists by row, the set of rewards for a given
 * event, and the point totals for the levels. Selection runs in two stages, where a data index
 * first picks an A/B variant and an event index then picks a set inside it, with a random draw
 * when that index is out of range. The getters leave the settings unchanged, and those that return
 * references point into the settings' own storage.
 */
#include "events/seasonevent/SeasonEventSettings.h"

#include "core/abtest/AbTestData.h"
#include "engine/base/Fields.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"

namespace Inkvale {

namespace {

// Keeps order and length, so entry i of the result comes from holder i; a null record is passed on
// rather than dropped.
RewardList RecordsOf(const std::vector<RewardDataInspectorSerialization>& holders) {
    RewardList rewards;
    rewards.reserve(holders.size());
    for (const RewardDataInspectorSerialization& holder : holders) rewards.push_back(holder.RewardData());
    return rewards;
}

// An index outside the list is logged and replaced by 0, so with 3 entries both -1 and 3 give the
// first. The list must not be empty, because entry 0 is then read all the same.
template <class List>
const typename List::value_type& EntryOrFirst(const List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        CustomDebug::Log("Wrong index");
        index = 0;
    }
    return list.at(index);
}

}  // namespace

void SeasonEventSettings::Data::Fields(FieldVisitor& visit) {
    visit("simpleRewards", simpleRewards);
    visit("passRewards", passRewards);
    visit("mainReward", mainReward);
    visit("finishReward", finishReward);
    visit("isOnlyForSequenceShow", isOnlyForSequenceShow);
}

RewardList SeasonEventSettings::Data::GetRewardData(SeasonEventRewardType row) const {
    switch (row) {
        case SeasonEventRewardType::Simple: return RecordsOf(simpleRewards);
        case SeasonEventRewardType::Pass: return RecordsOf(passRewards);
        // Main and Bonus are single holders, so each of these rows has a length of exactly one.
        case SeasonEventRewardType::Main: return {mainReward.RewardData()};
        case SeasonEventRewardType::Bonus: return {finishReward.RewardData()};
        default: CustomDebug::Log("Not Implemented"); return {};
    }
}

void SeasonEventSettings::AbTestRewardData::Fields(FieldVisitor& visit) {
    visit("rewardData", rewardData);
    visit("oldUserPetsReplaceReward", oldUserPetsReplaceReward);
}

void SeasonEventSettings::AbTestPointsPerStepData::Fields(FieldVisitor& visit) {
    visit("pointsOffsetsPerStepVariant", pointsOffsetsPerStepVariant);
}

void SeasonEventSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("liveOpsStartRewardsCountOpen", liveOpsStartRewardsCountOpen);
    visit("abTestRewardData", abTestRewardData);
    visit("abTestPointsPerStepData", abTestPointsPerStepData);
    visit("petsReplaceReward", petsReplaceReward);
    visit("skinsReplaceReward", skinsReplaceReward);
    visit("tutorialFadeAnimation", tutorialFadeAnimation);
    visit("canNotClaimAnnouncerTemplate", canNotClaimAnnouncerTemplate);
    visit("canNotClaimAnnouncerKey", canNotClaimAnnouncerKey);
}

LiveOpsProposeSettings SeasonEventSettings::LiveOpsProposeSettings(const AbTestData& abTestData) {
    // The member pointers are matched by position, so their order matters. The namespace qualifier
    // is needed because this method hides the type of the same name.
    return Inkvale::LiveOpsProposeSettings::FromAbTest(
        abTestData, {&AbTestData::isSeasonEventAvailable, &AbTestData::minLevelForSeasonEvent,
                     &AbTestData::seasonEventDurationSeconds, &AbTestData::seasonEventUseReloadTimer,
                     &AbTestData::seasonEventReloadTime, &AbTestData::seasonEventNotificationSecondsBeforeLiveOpsFinish,
                     &AbTestData::seasonEventAvailabilitySettings});
}

const SeasonEventSettings::Data& SeasonEventSettings::GetRewardsData(int eventIndex, int dataIndex) const {
    const std::vector<Data>& sets = GetCurrentAbTestRewardData(dataIndex).rewardData;
    // A valid index takes its set directly, even one marked isOnlyForSequenceShow; the filters
    // below apply only to the draw.
    if (eventIndex >= 0 && eventIndex < std::ssize(sets)) return sets[eventIndex];

    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(sets); ++i) {
        if (!sets[i].isOnlyForSequenceShow && OffersAvailableItem(sets[i])) candidates.push_back(i);
    }
    // If no set passes the filters, all of them compete, including the sequence-only ones, so the
    // draw is empty only when the variant has no sets.
    if (candidates.empty()) {
        for (int i = 0; i < std::ssize(sets); ++i) candidates.push_back(i);
    }
    return sets.at(ArrayExtension::RandomObject(candidates));
}

const SeasonEventSettings::AbTestRewardData& SeasonEventSettings::GetCurrentAbTestRewardData(int index) const {
    return EntryOrFirst(abTestRewardData, index);
}

const SeasonEventSettings::AbTestPointsPerStepData& SeasonEventSettings::GetCurrentAbTestPointsPerStepData(
    int index) const {
    return EntryOrFirst(abTestPointsPerStepData, index);
}

std::vector<int> SeasonEventSettings::GetPointsPerStepVariant(int dataIndex) const {
    // Works on a copy, turning offsets into running totals in place: 10, 20, 30 becomes 10, 30,
    // 60. Starting at the second entry leaves empty and one-entry lists as they are.
    std::vector<int> thresholds = GetCurrentAbTestPointsPerStepData(dataIndex).pointsOffsetsPerStepVariant;
    for (std::size_t i = 1; i < thresholds.size(); ++i) thresholds[i] += thresholds[i - 1];
    return thresholds;
}

std::shared_ptr<RewardData> SeasonEventSettings::GetOldUserPetReplaceRewardData(int dataIndex) const {
    return GetCurrentAbTestRewardData(dataIndex).oldUserPetsReplaceReward.RewardData();
}

// One available non-currency reward in the Simple or Pass row is enough. Main and Bonus are not
// considered, and null records are skipped.
bool SeasonEventSettings::OffersAvailableItem(const Data& data) {
    for (const SeasonEventRewardType row : {SeasonEventRewardType::Simple, SeasonEventRewardType::Pass}) {
        for (const std::shared_ptr<RewardData>& reward : data.GetRewardData(row)) {
            if (reward && reward->Type() != RewardType::Currency && reward->IsAvailableForRewardPack()) return true;
        }
    }
    return false;
}

}  // namespace Inkvale
