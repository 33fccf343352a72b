/*
 * Ranks the player and the rivals by skulls, and keeps the league the player has reached in the
 * preferences. The board's list holds the live entries, while the ranking is a snapshot of ids and
 * skulls taken from them, so places change only when the list is ranked again. A new period resets
 * the player, has rivals generated for the reached league and then rebuilds both. The reached
 * league is stored apart from the league being played, and the board takes it over only when the
 * next period starts.
 */
#include "events/league/LeagueLeaderBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/enums/CurrencyType.h"
#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "events/league/BotController.h"
#include "events/league/LeagueExtensions.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/LeagueSettings.h"

namespace Inkvale {

// The order matters: the restore reads the player's data and may switch the bot controller to the
// old mechanic before that is initialized, and the board is filled last, from the bots that are
// there by then.
LeagueLeaderBoard::LeagueLeaderBoard(LeagueProposeController* controller,
                                     IPlayerStatisticService* playerStatisticService)
    : controller(controller), playerStatisticService(playerStatisticService) {
    playerData = Make<PlayerLeaderBoardData>(playerStatisticService);
    botController = Make<Inkvale::BotController>(controller, LeagueLinks::Get().botSettings.Get(), this);
    RestoreOldUserData();
    botController->Initialize();
    Initialize();
}

// The bot controller was given a pointer to this board, so it is stopped while the board's members
// still exist.
LeagueLeaderBoard::~LeagueLeaderBoard() {
    botController->Deinitialize();
}

// Replaces the earned skulls with the old count instead of adding to them: with 40 earned and 120
// old, 40 are removed and 120 added.
void LeagueLeaderBoard::RestoreOldUserData() {
    const float oldSkulls = playerData->OldUsersSkullsCount();
    if (oldSkulls <= 0.0f) return;
    botController->SetUseOldMechanic(true);
    PlayerCurrencyData& currencies = *playerStatisticService->CurrencyData();
    currencies.TryRemoveCurrency(CurrencyType::Skulls, currencies.GetEarnedCurrency(CurrencyType::Skulls));
    {
        // The claim lives for this block only, so it covers this one addition.
        const Journal::Claim claim(Journal::IsOpen() ? "league:old_skulls" : "");
        currencies.AddCurrency(CurrencyType::Skulls, oldSkulls);
    }
    // So that the restore runs once.
    playerData->SetOldUsersSkullsCount(std::numeric_limits<float>::lowest());
}

// With no rivals the player is not listed either, and nothing is ranked or activated.
void LeagueLeaderBoard::Initialize() {
    items.clear();
    const auto& bots = botController->Bots();
    if (bots.empty()) return;
    items.insert(items.end(), bots.begin(), bots.end());
    // The player goes in last, which decides ties in the stable sort.
    items.push_back(playerData);
    UpdateLeaderList();
    SetActiveBots();
    // Only places better than the one held now can open the board later.
    minPlayerPosition = CurrentPlayerPosition();
}

// Ties keep list order, so the player ranks below rivals with equal skulls: rivals at 50 and 30
// and the player at 30 put the player at place 2. The first ranking of a filled board counts as a
// move from `NoPosition`.
void LeagueLeaderBoard::UpdateLeaderList() {
    // Read before the clear, as the place comes from the ranking that is about to be dropped.
    const int oldPosition = CurrentPlayerPosition();
    competitorsSorted.clear();
    if (items.empty()) return;
    for (const Item& item : items) competitorsSorted.emplace_back(item->Id(), item->SkullsCount());
    std::ranges::stable_sort(competitorsSorted, std::greater{}, &std::pair<std::string, float>::second);
    const int newPosition = CurrentPlayerPosition();
    if (controller) controller->SetCurrentLiveOpsTaskCompleted(newPosition == 0);
    if (oldPosition != newPosition) OnChangePlayerPosition.Raise(oldPosition, newPosition);
}

int LeagueLeaderBoard::GetPosition(std::string_view id) const {
    const auto found = std::ranges::find(competitorsSorted, id, &std::pair<std::string, float>::first);
    return found == competitorsSorted.end() ? NoPosition : static_cast<int>(found - competitorsSorted.begin());
}

int LeagueLeaderBoard::CurrentPlayerPosition() const {
    return GetPosition(playerData->Id());
}

std::vector<std::string> LeagueLeaderBoard::LidersListId() const {
    std::vector<std::string> ids;
    ids.reserve(competitorsSorted.size());
    for (const auto& [id, skulls] : competitorsSorted) ids.push_back(id);
    return ids;
}

std::vector<LeagueLeaderBoard::Item> LeagueLeaderBoard::TournamentResult() const {
    std::vector<Item> result;
    for (std::size_t place = 0; place < std::min<std::size_t>(3, competitorsSorted.size()); ++place) {
        const auto found =
            std::ranges::find_if(items, [&](const Item& item) { return item->Id() == competitorsSorted[place].first; });
        if (found != items.end()) result.push_back(*found);
    }
    const int player = CurrentPlayerPosition();
    // `NoPosition` is itself above 2, so it has to be ruled out separately. A player at place 7
    // becomes the fourth entry.
    if (player != NoPosition && player > 2) result.push_back(playerData);
    return result;
}

bool LeagueLeaderBoard::IsNextLeagueAchived(std::string_view id) {
    UpdateLeaderList();
    if (!controller || !controller->IsMechanicAvailable()) return false;
    if (!LeagueExtensions::IsNextLeagueAvailable(LeagueType())) return false;
    // Places start at zero, so a count of 3 lets places 0, 1 and 2 through; `NoPosition` fails.
    return GetPosition(id) < controller->Settings()->CountPositionForNextLeagueAchived;
}

// The place left does not count and the place arrived at does: a move from 8 to 4 passes 7, 6, 5
// and 4. A move down matches nothing.
bool LeagueLeaderBoard::IsUniquePositionMove() const {
    const int current = CurrentPlayerPosition();
    const int previous = PreviousLeaderBoardPosition();
    if (!controller) return false;
    return std::ranges::any_of(controller->Settings()->LeaderBoardUniqueProposePositions,
                               [&](int place) { return place < previous && place >= current; });
}

// Not a plain query: a true answer lowers the best place, so asking again at the same place gives
// false. With a best of 6, reaching 4 with a changed reward gives true; falling to 5 and returning
// to 4 does not. A better place without a reason to propose leaves the best as it was.
bool LeagueLeaderBoard::CanPropose() {
    if (!controller) return false;
    const int current = CurrentPlayerPosition();
    const bool changed =
        controller->RewardController()->IsRewardChanged(LeagueType(), PreviousLeaderBoardPosition(), current);
    if (current < minPlayerPosition && (changed || IsUniquePositionMove())) {
        minPlayerPosition = current;
        return true;
    }
    return false;
}

bool LeagueLeaderBoard::IsChangeBoardPosition() const {
    return controller && controller->IsActive() && !items.empty() &&
           CurrentPlayerPosition() != PreviousLeaderBoardPosition();
}

// A previous place of 0, the first, gives false even when the skulls differ.
bool LeagueLeaderBoard::IsChangePlayerSkullCount() const {
    return !Approximately(playerData->SkullsCount(), SkullsCountOnPreviousLeaderboardShow()) &&
           PreviousLeaderBoardPosition() > 0;
}

bool LeagueLeaderBoard::IsOldMechanic() const {
    return botController->UseOldMechanic();
}

void LeagueLeaderBoard::SetIsOldMechanic(bool value) {
    botController->SetUseOldMechanic(value);
}

// Needs a ranked board with at least one entry. About a quarter of `countBotsPerSession` is taken
// from around the player and the rest at random.
void LeagueLeaderBoard::SetActiveBots() {
    const BotSettings* settings = botController->Settings();
    if (!settings) return;
    const int n = settings->countBotsPerSession;
    const int count = static_cast<int>(competitorsSorted.size());
    const int p = std::min(CurrentPlayerPosition(), count - 1);
    // Halves go to the even number under the default rounding mode: 10 bots give 2, 6 give 2.
    const int q = static_cast<int>(std::nearbyint(n * 0.25));
    // The window aims at 2q neighbours and shifts at the ends of the board. With q = 5 and 50
    // entries, place 2 gets 2 above and 8 below, while place 48 gets 9 above and 1 below.
    int above = std::min(p, q);
    int below = q + std::max(0, q - p);
    if (below + p > count - 1) {
        below = count - 1 - p;
        above = above + q - below;
    }
    // On a small board the shifted window can still pass an end: with 6 entries, q = 5 and place
    // 2, `above` comes to 4 and is cut to 2.
    above = std::clamp(above, 0, p);
    below = std::clamp(below, 0, count - 1 - p);

    std::vector<LeaderBoardItem*> near;
    const auto itemAt = [&](int place) -> LeaderBoardItem* {
        const std::string& id = competitorsSorted[place].first;
        const auto found = std::ranges::find_if(items, [&](const Item& item) { return item->Id() == id; });
        return found == items.end() ? nullptr : found->get();
    };
    // Those above come first, nearest first, so rivals below are used only when the ones above do
    // not fill q.
    for (int i = 1; i <= above; ++i) near.push_back(itemAt(p - i));
    for (int i = 1; i <= below; ++i) near.push_back(itemAt(p + i));

    int activated = 0;
    for (LeaderBoardItem* item : near) {
        if (activated >= q) break;
        if (item == nullptr || item->ItemType() != LeaderBordItemType::Bot || item->IsActive) continue;
        item->IsActive = true;
        ++activated;
    }
    // The rest at random from the whole board; a draw of the player's entry is spent for nothing.
    const int wanted = n - q;
    int drawn = 0;
    // The limit on attempts ends the loop when few inactive rivals are left, so fewer than
    // `wanted` may be activated.
    for (int attempt = 0; attempt < 5 * wanted && drawn < wanted; ++attempt) {
        LeaderBoardItem& item = *items[Random::Range(0, static_cast<int>(items.size()))];
        if (item.ItemType() != LeaderBordItemType::Bot || item.IsActive) continue;
        item.IsActive = true;
        ++drawn;
    }
}

// The league is set and the player reset before the rivals are generated, since both the league
// and the player's skulls are passed to the generator.
void LeagueLeaderBoard::StartNewBoard() {
    SetShouldShowLeagueApplyScreen(controller && controller->ShowsCount() == 0);
    SetShouldShowPreviewScreen(false);
    if (controller) SetLeagueType(controller->LeagueReachController()->ReachedLeague());
    playerData->Reset();
    botController->GeneratedBots(LeagueType(), playerData->SkullsCount());
    Initialize();
}

// The list and its ranking stay as they are until the next `Initialize`.
void LeagueLeaderBoard::Reset() {
    playerData->Reset();
    botController->Reset();
}

LeagueReachController::LeagueReachController(LeagueProposeController* controller) {
    // The stored key marks that the first setup was done; without this check each launch would put
    // the player back in the lowest starting league.
    if (CustomPreferenceStore::HasKey(PrefsKeys::Proposal::League::LeagueReachedLeague)) return;
    SetReachedLeague(LeagueType::Wooden);
    SetWasNewLeagueReached(false);
    SetReachedLeagueLiveOpsId(controller ? controller->CurrentLiveOpsId() : std::string());
}

LeagueType LeagueReachController::ReachedLeague() const {
    return StoredValues::Enum(PrefsKeys::Proposal::League::LeagueReachedLeague, LeagueType::None);
}

void LeagueReachController::SetReachedLeague(LeagueType league) {
    CustomPreferenceStore::SetEnumValue(PrefsKeys::Proposal::League::LeagueReachedLeague, league);
}

bool LeagueReachController::WasNewLeagueReached() const {
    return CustomPreferenceStore::GetBool(PrefsKeys::Proposal::League::LeageWasNewLeagueReached);
}

void LeagueReachController::SetWasNewLeagueReached(bool value) {
    CustomPreferenceStore::SetBool(PrefsKeys::Proposal::League::LeageWasNewLeagueReached, value);
}

std::string LeagueReachController::ReachedLeagueLiveOpsId() const {
    return CustomPreferenceStore::GetString(PrefsKeys::Proposal::League::ReachedLeagueLiveOpsIdKey);
}

void LeagueReachController::SetReachedLeagueLiveOpsId(std::string_view id) {
    CustomPreferenceStore::SetString(PrefsKeys::Proposal::League::ReachedLeagueLiveOpsIdKey, id);
}

// `league` is filled in even when the answer is false.
bool LeagueReachController::TryClaimNewReachedLeague(LeagueType& league) {
    league = ReachedLeague();
    if (!WasNewLeagueReached()) return false;
    SetWasNewLeagueReached(false);
    return true;
}

// An equal or lower league changes nothing, so finishing again in the same league does not
// announce it twice.
void LeagueReachController::SetupNewLeague(LeagueType league) {
    const LeagueType reached = ReachedLeague();
    if (league == reached || !LeagueExtensions::IsLeagueHigher(reached, league)) return;
    SetWasNewLeagueReached(true);
    SetReachedLeague(league);
}

}  // namespace Inkvale
