/*
 * Finds, after a level, a mansion object that the player's hammers can finish and offers a way
 * straight to it. FindScreen just searches and returns a callback, or an empty one when there is
 * nothing to offer. OpenMansion runs when that callback is called: it marks the object as visited,
 * saves, and then shows the mansion at the room.
 */
#include "events/mansion/MansionFinishRoute.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerMansionData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Log.h"
#include "events/mansion/MansionLinks.h"
#include "events/mansion/MansionProposeController.h"
#include "events/mansion/MansionRewardPackSettings.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

Callback<> MansionFinishRoute::FindScreen(const Callback<>&) {
    // While the one forced visit is still due, this route offers nothing and leaves the first
    // entrance to it.
    if (!door->IsMechanicAvailable() || !door->IsEnoughLevelsFinished() || door->CanForcePropose()) return {};
    IPlayerStatisticService& player = *GameServices::Instance()->PlayerStatisticService();
    PlayerMansionData& mansion = *player.PlayerMansionData();
    const MansionRewardPackSettings* settings = MansionLinks::Get();
    if (settings == nullptr) {
        Log::Write(LogLevel::Error, "The mansion has no settings");
        return {};
    }
    const float hammers = player.CurrencyData()->GetEarnedCurrency(CurrencyType::MansionHammers);
    // Rooms are tried in index order and the first object that fits wins, even if a later room has
    // one that needs fewer hammers.
    for (int room = 0; room < PlayerMansionData::MansionRoomsCount; ++room) {
        const PlayerRoomData* record = mansion.FindMansionRoomData(room);
        if (record == nullptr || !record->wasRoomOpened || record->wasRoomCompleted) continue;
        for (const MansionRoomObjectType type : record->GetAvailableObjectsTypes()) {
            // One hammer is counted per upgrade. An object with 5 upgrades in total and 3 done
            // misses 2, so 2 hammers are enough and 1 is not; a finished object misses 0 and is
            // skipped.
            const int missing = settings->FindObjectTotalUpgrades(type) - record->FindObjectUpgradesCount(type);
            if (missing >= 1 && !record->WasObjectUpgradeHardEntered(type) && hammers >= static_cast<float>(missing))
                return [room, type] { OpenMansion(room, type); };
        }
    }
    return {};
}

void MansionFinishRoute::OpenMansion(int roomIndex, MansionRoomObjectType objectType) {
    PlayerMansionData& mansion = *GameServices::Instance()->PlayerStatisticService()->PlayerMansionData();
    if (PlayerRoomData* record = mansion.FindMansionRoomData(roomIndex)) {
        // Marked here and not during the search, so an offer that is not taken can be made again
        // after another level.
        record->MarkObjectUpgradeHardEntered(objectType);
        mansion.SaveData();
    }
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Mansion);
    if (auto* entered = dynamic_cast<IMansionEnterScreen*>(screen.Get()))
        entered->MarkHardEnter(roomIndex, CurrencyType::MansionHammers);
}

}  // namespace Inkvale
