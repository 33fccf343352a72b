#pragma once

#include "core/enums/MansionRoomObjectType.h"
#include "levels/finishers/ILevelFinishRoute.h"

namespace Inkvale {

class MansionProposeController;

/// After a won level, the mansion, opened at the first object of an opened room that the player's hammers finish and
/// that no level has sent them to yet.
class MansionFinishRoute final : public ILevelFinishRoute {
public:
    explicit MansionFinishRoute(MansionProposeController* door) : door(door) {}

    Callback<> FindScreen(const Callback<>& home) override;

private:
    static void OpenMansion(int roomIndex, MansionRoomObjectType objectType);

    MansionProposeController* door;
};

}  // namespace Inkvale
