/*
 * Keeps the mansion's rooms by index and stores changes to them. Reads and changes go through one
 * bounds-checked lookup that returns a pointer into the live list. The changing methods pass a
 * callable to a shared helper, which applies it to the room found and then saves. A caller that
 * edits a room through the pointer has to rely on a later save.
 */
#include "core/player/PlayerMansionData.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/FindRow.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

PlayerMansionData::PlayerMansionData() : BaseDataSaveHolder(PrefsKeys::PlayerInfo::PlayerMansionData) {
    // Grows an absent or shorter stored list to four rooms, the added ones closed; a longer list
    // is kept whole.
    if (data.mansionRoomsData.size() < MansionRoomsCount) data.mansionRoomsData.resize(MansionRoomsCount);
    SaveData();
}

PlayerRoomData* PlayerMansionData::FindMansionRoomData(int roomIndex) {
    // With four rooms, 3 is the last index accepted, while -1 and 4 are logged. The pointer goes
    // stale if the list is resized.
    if (roomIndex >= 0 && roomIndex < std::ssize(data.mansionRoomsData)) return &data.mansionRoomsData[roomIndex];
    CustomDebug::LogFormat("No data for index {0} exists. Wrong access", roomIndex);
    return nullptr;
}

bool PlayerMansionData::WasRoomOpened(int roomIndex) {
    return ValueOf(FindMansionRoomData(roomIndex), &PlayerRoomData::wasRoomOpened);
}

bool PlayerMansionData::WasRoomCompleted(int roomIndex) {
    return ValueOf(FindMansionRoomData(roomIndex), &PlayerRoomData::wasRoomCompleted);
}

void PlayerMansionData::OpenRoom(int roomIndex) {
    ChangeRoom(roomIndex, &PlayerRoomData::OpenRoom);
}

void PlayerMansionData::MarkRoomCompleted(int roomIndex) {
    ChangeRoom(roomIndex, &PlayerRoomData::MarkRoomCompleted);
}

int PlayerMansionData::FindMansionRoomObjectUpgrades(int roomIndex, MansionRoomObjectType objectType) {
    const PlayerRoomData* room = FindMansionRoomData(roomIndex);
    return room ? room->FindObjectUpgradesCount(objectType) : 0;
}

void PlayerMansionData::UpgradeMansionRoomObject(int roomIndex, MansionRoomObjectType objectType) {
    ChangeRoom(roomIndex, [&](PlayerRoomData& room) { room.IncrementObjectUpgrade(objectType); });
}

void PlayerMansionData::ChangeRoom(int roomIndex, const std::function<void(PlayerRoomData&)>& change) {
    PlayerRoomData* room = FindMansionRoomData(roomIndex);
    if (room == nullptr) return;
    // The save follows even if the change did nothing, as when the room lacks the object to
    // upgrade.
    change(*room);
    SaveData();
}

}  // namespace Inkvale
