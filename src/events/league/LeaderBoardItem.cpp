/*
 * Gives the league's board its player row and its simulated rivals behind one LeaderBoardItem
 * interface. The player's row reads and writes through the statistics service, so its inherited
 * fields are mostly copies that its getters bypass. A bot keeps its own count and adds a random
 * gain worked out from elapsed time, then capped against the player's skulls. Its stored work date
 * links one update to the next, and a bot too far ahead is blocked until the gap closes.
 */
#include "events/league/LeaderBoardItem.h"

#include <cmath>

#include "core/enums/CurrencyType.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/player/PlayerLiveOpsLeagueData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/utils/RandomExtentions.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "events/league/LeagueProposeController.h"

namespace Inkvale {

namespace {

/// To the nearest whole number, halves to the even one; nothing below zero.
float WholeGain(double gain) {
    // A Gaussian draw can fall below zero, and such a draw becomes no gain instead of a loss: -1.3
    // gives 0, 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(gain);
    return whole <= 0.0 ? 0.0f : static_cast<float>(whole);
}

// The casts matter for bytes outside ASCII, since std::isspace is undefined for a negative char. A
// name made only of white space comes back empty.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

void LeaderBoardItem::Fields(FieldVisitor& visit) {
    PolymorphicObject::Fields(visit);
    visit("id", id);
    visit("nickName", nickName);
    visit("skullsCount", skullsCount);
    visit("shooterSkinType", shooterSkinType);
    visit("isBloked", isBloked);
}

// The service and its league record must already exist, because the body dereferences both. The
// values copied here are a starting snapshot; NickName() and SkullsCount() ask the service again.
PlayerLeaderBoardData::PlayerLeaderBoardData(IPlayerStatisticService* playerStatisticService)
    : playerStatisticService(playerStatisticService) {
    id = std::string(PlayerLiveOpsLeagueData::Id);
    nickName = Record().NickName();
    skullsCount = Record().OldUsersSkullsCount();
}

PlayerLiveOpsLeagueData& PlayerLeaderBoardData::Record() const {
    return *playerStatisticService->PlayerLiveOpsLeagueData();
}

ShooterSkinType PlayerLeaderBoardData::SkinType() const {
    return playerStatisticService->PlayerData()->CurrentSkin();
}

std::string PlayerLeaderBoardData::NickName() const {
    return Record().NickName();
}

void PlayerLeaderBoardData::SetNickName(std::string value) {
    Record().SetNickName(Trimmed(value));
    // Read back from the record, so the copy matches what the record holds after the change.
    nickName = Record().NickName();
}

float PlayerLeaderBoardData::SkullsCount() const {
    return playerStatisticService->CurrencyData()->GetEarnedCurrency(CurrencyType::Skulls);
}

void PlayerLeaderBoardData::Reset() {
    skullsCount = 0.0f;
    PlayerCurrencyData& currencies = *playerStatisticService->CurrencyData();
    // SkullsCount() reports this balance, so clearing the field alone would leave the player's
    // score on the board unchanged.
    currencies.TryRemoveCurrency(CurrencyType::Skulls, currencies.GetEarnedCurrency(CurrencyType::Skulls));
    Record().Reset();
}

Inkvale::LeagueType PlayerLeaderBoardData::LeagueType() const {
    return Record().LeagueType();
}
// The type is qualified because inside this class the plain name LeagueType finds the getter.
void PlayerLeaderBoardData::SetLeagueType(Inkvale::LeagueType value) {
    Record().SetLeagueType(value);
}
bool PlayerLeaderBoardData::ShouldShowPreviewScreen() const {
    return Record().ShouldShowPreviewScreen();
}
void PlayerLeaderBoardData::SetShouldShowPreviewScreen(bool value) {
    Record().SetShouldShowPreviewScreen(value);
}
bool PlayerLeaderBoardData::ShouldShowLeagueApplyScreen() const {
    return Record().ShouldShowLeagueApplyScreen();
}
void PlayerLeaderBoardData::SetShouldShowLeagueApplyScreen(bool value) {
    Record().SetShouldShowLeagueApplyScreen(value);
}
int PlayerLeaderBoardData::PreviousLeaderBoardPosition() const {
    return Record().PreviousLeaderBoardPosition();
}
void PlayerLeaderBoardData::SetPreviousLeaderBoardPosition(int value) {
    Record().SetPreviousLeaderBoardPosition(value);
}
int PlayerLeaderBoardData::PreviousLeaderBoardAnimationPosition() const {
    return Record().PreviousLeaderBoardAnimationPosition();
}
void PlayerLeaderBoardData::SetPreviousLeaderBoardAnimationPosition(int value) {
    Record().SetPreviousLeaderBoardAnimationPosition(value);
}
float PlayerLeaderBoardData::SkullsCountOnPreviousLeaderboardShow() const {
    return Record().SkullsCountOnPreviousLeaderboardShow();
}
void PlayerLeaderBoardData::SetSkullsCountOnPreviousLeaderboardShow(float value) {
    Record().SetSkullsCountOnPreviousLeaderboardShow(value);
}
float PlayerLeaderBoardData::OldUsersSkullsCount() const {
    return Record().OldUsersSkullsCount();
}
void PlayerLeaderBoardData::SetOldUsersSkullsCount(float value) {
    Record().SetOldUsersSkullsCount(value);
}
bool PlayerLeaderBoardData::WasPlayerElementAnimatedOnStart() const {
    return Record().WasPlayerElementAnimatedOnStart();
}
void PlayerLeaderBoardData::SetWasPlayerElementAnimatedOnStart(bool value) {
    Record().SetWasPlayerElementAnimatedOnStart(value);
}

// The work date starts at the moment of creation, so a new bot's first count covers only the time
// since then.
BotLiveOpsLeagueData::BotLiveOpsLeagueData(std::string id, std::string nickName, ShooterSkinType skin, BotType type,
                                           LeagueProposeController* controller)
    : LeaderBoardItem(std::move(id), std::move(nickName), skin), controller(controller), type(type) {}

void BotLiveOpsLeagueData::Fields(FieldVisitor& visit) {
    LeaderBoardItem::Fields(visit);
    visit("type", type);
    // Keeping this date between runs lets the next count include the time the app was closed.
    visit("lastWorkDay", lastWorkDay);
    visit("receivedScoreTimePerLastDay", receivedScoreTimePerLastDay);
    visit("offlineSkullCount", offlineSkullCount);
}

DateTime BotLiveOpsLeagueData::LastWorkDay() const {
    try {
        return DateTime::FromBinary(lastWorkDay).ToLocalTime();
    } catch (const std::invalid_argument&) {
        // An unreadable date counts as now, which makes the elapsed time about zero.
        // CheckLastWorkDay lets the same exception through for callers that need to know.
        return DateTime::Now();
    }
}

// If 100 is shown and 120 is set without a connection, OfflineSkullCount() gives 120 while
// SkullsCount() stays at 100. A bot without a controller shows each value at once.
void BotLiveOpsLeagueData::SetSkullsCount(float value) {
    offlineSkullCount = value;
    if (controller == nullptr || controller->IsInternetAvailable()) skullsCount = value;
}

float BotLiveOpsLeagueData::CalculateSkulls(float cycleTimeSec, float difficultyFactor, float randomSigma) {
    const DateTime now = DateTime::Now();
    // The old date must be read before it is overwritten below, or the elapsed time would be lost.
    // The floor at zero covers a clock that was set back.
    const double seconds = std::max(0.0, (now - LastWorkDay()).TotalSeconds());
    SetLastWorkDay(now);
    // With 600 seconds, a cycle of 60, a factor of 1.5 and a ReceivedScorePerTime of 2, the mean
    // is 10 * 3 = 30. A cycle of zero or less gives a mean of 0 instead of a division by zero.
    const double mean = cycleTimeSec > 0 ? seconds / cycleTimeSec * (difficultyFactor * ReceivedScorePerTime) : 0.0;
    return WholeGain(RandomExtentions::RandomGauss(static_cast<float>(mean), randomSigma));
}

// For a player with 50 skulls, a gain of 130 becomes 100 and a gain of 80 stays. At zero skulls
// the cap is off, since it would otherwise hold bots at no gain.
float BotLiveOpsLeagueData::CappedGain(float gain, float playerSkullCount) const {
    return playerSkullCount > 0 && gain > 2 * playerSkullCount ? 2 * playerSkullCount : gain;
}

// Two thresholds keep a bot from flickering between states. With BlokSkullCount 200 and
// UnblokSkullCount 50, a bot 210 ahead is blocked and gains nothing until the gap is 50 or less.
void BotLiveOpsLeagueData::UpdateOnlineSkulls(float multiplier, float playerSkullCount, const BotSettings& settings) {
    if (isBloked) {
        if (std::abs(playerSkullCount - SkullsCount()) > static_cast<float>(UnblokSkullCount)) {
            // Time spent blocked never counts.
            SetLastWorkDay(DateTime::Now());
            return;
        }
        isBloked = false;
    }
    // The multiplier applies before the cap, so a boosted gain still cannot exceed twice a
    // positive player count.
    const float gain = CalculateSkulls(static_cast<float>(settings.cycleTimeSec), settings.GetDifficultyFactor(type),
                                       settings.randomSigma) *
                       multiplier;
    SetSkullsCount(SkullsCount() + CappedGain(gain, playerSkullCount));
    isBloked = SkullsCount() - playerSkullCount > static_cast<float>(BlokSkullCount);
}

void BotLiveOpsLeagueData::UpdateOfflineSkulls(float multiplier, float playerSkullCount, const BotSettings& settings) {
    float gain = CappedGain(CalculateSkulls(static_cast<float>(settings.cycleTimeSec),
                                            settings.GetDifficultyFactor(type), settings.randomSigma) *
                                multiplier,
                            playerSkullCount);
    // An excessive gain is redrawn from the offline range, not cut to its top, so bots over the
    // limit need not all receive the same amount. With a range of 20 to 40, a gain of 35 stays but
    // 90 is drawn anew.
    if (gain > static_cast<float>(OfflineSkullsMax))
        gain = static_cast<float>(Random::Range(OfflineSkullsMin, OfflineSkullsMax));
    SetSkullsCount(SkullsCount() + gain);
    isBloked = SkullsCount() - playerSkullCount > static_cast<float>(BlokSkullCount);
}

float BotLiveOpsLeagueData::CalculateSkullsOldMethod(float time, const BotSettings& settings) {
    // Paced by the time passed in, not by the stored date. The date still moves, so
    // CalculateSkulls will not count the same period again.
    SetLastWorkDay(DateTime::Now());
    receivedScoreTimePerLastDay += time;
    const float cycle = static_cast<float>(settings.cycleTimeSec);
    const double mean = cycle > 0 ? time / cycle * (settings.GetDifficultyFactor(type) * ReceivedScorePerTime) : 0.0;
    return WholeGain(RandomExtentions::RandomGauss(static_cast<float>(mean), settings.randomSigma));
}

// Neither the cap nor the blocking applies on this path.
void BotLiveOpsLeagueData::UpdateSkullsOldMechanic(float multiplier, float time, const BotSettings& settings) {
    SetSkullsCount(SkullsCount() + CalculateSkullsOldMethod(time, settings) * multiplier);
}

}  // namespace Inkvale
