#pragma once

#include "core/persistence/BaseDataSaveHolder.h"
#include "core/player/PlayerRoomData.h"

namespace Inkvale {

struct PlayerMansionRecord : BaseDataSaveHolderData {
    void Fields(FieldVisitor& visit) { visit("mansionRoomsData", mansionRoomsData); }

    std::vector<PlayerRoomData> mansionRoomsData;
};

/// The stored state of the mansion's rooms. An index without a room is logged and changes nothing.
class PlayerMansionData final : public BaseDataSaveHolder<PlayerMansionRecord> {
public:
    using Data = PlayerMansionRecord;
    static constexpr int MansionRoomsCount = 4;

    PlayerMansionData();

    /// The live record, or null.
    PlayerRoomData* FindMansionRoomData(int roomIndex);
    bool WasRoomOpened(int roomIndex);
    bool WasRoomCompleted(int roomIndex);
    void OpenRoom(int roomIndex);
    void MarkRoomCompleted(int roomIndex);
    int FindMansionRoomObjectUpgrades(int roomIndex, MansionRoomObjectType objectType);
    void UpgradeMansionRoomObject(int roomIndex, MansionRoomObjectType objectType);

private:
    void ChangeRoom(int roomIndex, const std::function<void(PlayerRoomData&)>& change);
};

}  // namespace Inkvale
