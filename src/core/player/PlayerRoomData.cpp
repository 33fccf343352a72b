/*
 * Holds one room's flags and a list of rows, one per object type, with an upgrade count and a
 * mark. Rows are added by type beforehand; the methods that change a single row do not create a
 * missing one but log it and leave the list as it was. Lookups go by type through a linear search.
 */
#include "core/player/PlayerRoomData.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void PlayerRoomData::ObjectData::Fields(FieldVisitor& visit) {
    visit("objectType", objectType);
    visit("upgradesCount", upgradesCount);
    visit("wasHardEntered", wasHardEntered);
}

void PlayerRoomData::Fields(FieldVisitor& visit) {
    visit("wasRoomOpened", wasRoomOpened);
    visit("wasRoomCompleted", wasRoomCompleted);
    visit("objectData", objectData);
}

std::vector<MansionRoomObjectType> PlayerRoomData::GetAvailableObjectsTypes() const {
    std::vector<MansionRoomObjectType> types;
    types.reserve(objectData.size());
    for (const ObjectData& object : objectData) types.push_back(object.objectType);
    return types;
}

void PlayerRoomData::WriteAvailableObjects(const std::vector<MansionRoomObjectType>& roomObjectsTypes) {
    for (const MansionRoomObjectType type : roomObjectsTypes) {
        // The search sees rows added earlier in this loop, so a type given twice gets one row. A
        // new row starts with no upgrades and no mark, while an existing row keeps its progress.
        if (!FindRow(objectData, &ObjectData::objectType, type)) objectData.push_back({type});
    }
}

int PlayerRoomData::FindObjectUpgradesCount(MansionRoomObjectType type) const {
    // Unlike the methods below, this lookup does not log a missing object.
    return ValueOf(FindRow(objectData, &ObjectData::objectType, type), &ObjectData::upgradesCount);
}

void PlayerRoomData::IncrementObjectUpgrade(MansionRoomObjectType type) {
    // The check comes first because the result of `find` is dereferenced at once, which would be
    // invalid at the end of the list.
    if (EnsureObjectExistance(type)) ++std::ranges::find(objectData, type, &ObjectData::objectType)->upgradesCount;
}

bool PlayerRoomData::EnsureObjectExistance(MansionRoomObjectType type) const {
    if (FindRow(objectData, &ObjectData::objectType, type)) return true;
    CustomDebug::LogFormat("No data found for {0} in mansion objects data", type);
    return false;
}

void PlayerRoomData::MarkObjectUpgradeHardEntered(MansionRoomObjectType type) {
    if (EnsureObjectExistance(type))
        std::ranges::find(objectData, type, &ObjectData::objectType)->wasHardEntered = true;
}

bool PlayerRoomData::WasObjectUpgradeHardEntered(MansionRoomObjectType type) const {
    // The short circuit keeps a missing row from being dereferenced; the answer is then false,
    // after a log entry.
    return EnsureObjectExistance(type) && FindRow(objectData, &ObjectData::objectType, type)->wasHardEntered;
}

void PlayerRoomData::UnmarkAllObjectsUpgradeHardEntered() {
    // Clears the marks alone; the upgrade counts stay.
    for (ObjectData& object : objectData) object.wasHardEntered = false;
}

}  // namespace Inkvale
