/*
 * Gives access to the player's records through one interface, with the record types only declared,
 * so including it does not pull in their headers.
 */
#pragma once

namespace Inkvale {

class PlayerChaptersData;
class PlayerCurrencyData;
class PlayerData;
class PlayerLiveOpsLeagueData;
class PlayerMansionData;
class PlayerModesData;

/// The one owner of the player's records.
class IPlayerStatisticService {
public:
    virtual ~IPlayerStatisticService() = default;
    virtual PlayerModesData* ModesData() = 0;
    virtual PlayerChaptersData* ChaptersData() = 0;
    virtual PlayerCurrencyData* CurrencyData() = 0;
    // The method has the name of its return type, so the type is qualified.
    virtual Inkvale::PlayerData* PlayerData() = 0;
    virtual Inkvale::PlayerMansionData* PlayerMansionData() = 0;
    virtual Inkvale::PlayerLiveOpsLeagueData* PlayerLiveOpsLeagueData() = 0;
};

}  // namespace Inkvale
