/*
 * Enter raises a flag held only in memory; while it is up, a paying offer asks LevelDecisions for
 * the map's step, and a finished level takes it down again. TakeUnstoredStep works apart from the
 * flag: it compares a stored record with the present standing, fills in what is lacking and
 * deletes the record.
 */
#include "events/boltreach/BoltreachPaidPoint.h"

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/LevelStateEvents.h"
#include "core/persistence/StoredValues.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "levels/finishers/LevelDecisions.h"

namespace Inkvale {

namespace {

constexpr std::string_view Key = PrefsKeys::Proposal::BoltreachSpinOffPaidPoint;

}  // namespace

// These names are the record's keys, so renaming one would cut it off from records already stored.
void BoltreachPaidPoint::Point::Fields(FieldVisitor& visit) {
    visit("period", period);
    visit("mode", mode);
    visit("levelIndex", levelIndex);
    visit("finishedLevels", finishedLevels);
}

BoltreachPaidPoint::BoltreachPaidPoint() {
    IProposalRewardScreen::OnOfferPaying.Add(this, &BoltreachPaidPoint::Visit_OnOfferPaying);
    LevelStateEvents::OnChanged.Add(this, &BoltreachPaidPoint::Level_OnLevelStateChanged);
}

BoltreachPaidPoint::~BoltreachPaidPoint() {
    IProposalRewardScreen::OnOfferPaying.RemoveAll(this);
    LevelStateEvents::OnChanged.RemoveAll(this);
}

void BoltreachPaidPoint::Enter() {
    isVisited = true;
}

void BoltreachPaidPoint::TakeUnstoredStep(int period, GameMode mode) const {
    // Without a record nothing is written or committed.
    if (!CustomPreferenceStore::HasKey(Key)) return;
    // Each half of the step is taken only where the map still stands as it did at the payment: the flow may have
    // stored one of them before the game ended.
    const std::optional<Point> paid = StoredValues::Record<Point>(Key);
    // A record that is unreadable or belongs to another period or mode changes no progress and is
    // only deleted below.
    if (paid && paid->period == period && paid->mode == mode && GameModeExtension::IsBoltreachLiveOps(mode)) {
        const GameServices& services = *GameServices::Instance();
        PlayerData& player = *services.PlayerStatisticService()->PlayerData();
        ICommonStatisticsService& statistics = *services.CommonStatisticService();
        // Both values are read before either is written, so the two comparisons do not affect each
        // other.
        const Point now = Standing(paid->period, paid->mode);
        // For example, with index 4 and 6 finished levels recorded, and 5 and 6 found now, the
        // index is left alone and only the count goes up, to 7.
        if (now.levelIndex == paid->levelIndex) player.SetModeInfo(paid->mode, paid->levelIndex + 1);
        if (now.finishedLevels == paid->finishedLevels)
            statistics.SetLevelsFinishedCount(paid->mode, paid->finishedLevels + 1);
    }
    // Deleted before the commit, so that the step and the loss of its record are stored together.
    CustomPreferenceStore::DeleteKey(Key);
    CustomPreferenceStore::Commit();
}

BoltreachPaidPoint::Point BoltreachPaidPoint::Standing(int period, GameMode mode) {
    return {.period = period,
            .mode = mode,
            .levelIndex = GameModeExtension::GetCurrentLevelIndex(mode),
            .finishedLevels = GameModeExtension::GetFinishedLevels(mode)};
}

void BoltreachPaidPoint::Visit_OnOfferPaying() const {
    // The offer's scene stands for the point: its step is taken once, uncommitted, for the payment's commit.
    if (isVisited) LevelDecisions::TakeStep(LevelResult::ProposalEnd);
}

// Other states leave the flag up; once it is down, payments elsewhere take no step on the map.
void BoltreachPaidPoint::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Finished) isVisited = false;
}

}  // namespace Inkvale
