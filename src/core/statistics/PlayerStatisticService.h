/*
 * Holds the player's records as direct members and hands out pointers to them. They are built
 * together with the service and destroyed with it, so a pointer from a getter must not outlive the
 * service and must not be deleted.
 */
#pragma once

#include "core/player/PlayerChaptersData.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/player/PlayerLiveOpsLeagueData.h"
#include "core/player/PlayerMansionData.h"
#include "core/player/PlayerModesData.h"
#include "core/statistics/IPlayerStatisticService.h"

namespace Inkvale {

/// Loads the records in the order of its members, which is also the order in which they hear of a finished level.
class PlayerStatisticService final : public Object, public IPlayerStatisticService {
public:
    explicit PlayerStatisticService(ILevelEnvironment* levelEnvironment)
        : chaptersData(&modesData), currencyData(levelEnvironment), playerData(levelEnvironment) {}

    PlayerModesData* ModesData() override { return &modesData; }
    PlayerChaptersData* ChaptersData() override { return &chaptersData; }
    PlayerCurrencyData* CurrencyData() override { return &currencyData; }
    Inkvale::PlayerData* PlayerData() override { return &playerData; }
    Inkvale::PlayerMansionData* PlayerMansionData() override { return &mansionData; }
    Inkvale::PlayerLiveOpsLeagueData* PlayerLiveOpsLeagueData() override { return &leagueData; }

private:
    // Must stay ahead of chaptersData, which is given its address on construction. The order of
    // these declarations, not that of the constructor's list, decides the order of building.
    PlayerModesData modesData;
    PlayerChaptersData chaptersData;
    PlayerCurrencyData currencyData;
    Inkvale::PlayerData playerData;
    Inkvale::PlayerMansionData mansionData;
    Inkvale::PlayerLiveOpsLeagueData leagueData;
};

}  // namespace Inkvale
