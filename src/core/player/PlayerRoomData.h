#pragma once

#include <vector>

#include "core/enums/MansionRoomObjectType.h"

namespace Inkvale {

class FieldVisitor;

/// The stored state of one room of the mansion. Nothing here saves; the next save of `PlayerMansionData` does.
struct PlayerRoomData {
    struct ObjectData {
        void Fields(FieldVisitor& visit);

        MansionRoomObjectType objectType{};
        int upgradesCount = 0;
        /// A level's result has sent the player here for this object's next upgrade.
        bool wasHardEntered = false;
    };

    void Fields(FieldVisitor& visit);

    std::vector<MansionRoomObjectType> GetAvailableObjectsTypes() const;
    /// Adds the types that the room lacks.
    void WriteAvailableObjects(const std::vector<MansionRoomObjectType>& roomObjectsTypes);
    void OpenRoom() { wasRoomOpened = true; }
    void MarkRoomCompleted() { wasRoomCompleted = true; }
    int FindObjectUpgradesCount(MansionRoomObjectType type) const;
    void IncrementObjectUpgrade(MansionRoomObjectType type);
    /// Logs when the room lacks the object.
    bool EnsureObjectExistance(MansionRoomObjectType type) const;
    void MarkObjectUpgradeHardEntered(MansionRoomObjectType type);
    bool WasObjectUpgradeHardEntered(MansionRoomObjectType type) const;
    void UnmarkAllObjectsUpgradeHardEntered();

    bool wasRoomOpened = false;
    bool wasRoomCompleted = false;
    std::vector<ObjectData> objectData;
};

}  // namespace Inkvale
