#pragma once

#include <string>

#include "levels/model/LevelObjectMoveSettings.h"

namespace Inkvale {

struct LevelObjectData;

/// Where an object stands, and what it does, in one stage of a boss level.
struct StageLevelObjectData {
    /// The stage in which an object is just as its own record places it.
    static StageLevelObjectData From(const LevelObjectData& data);

    void Fields(FieldVisitor& visit);

    bool isFreeFall = false;
    /// Units a second; 0 or less means that of the settings.
    float comeVelocity = 0;
    Vector3 position;
    Vector3 rotation;
    LevelObjectMoveSettings moveSettings;
    std::vector<Vector3> jointsPoints;
    std::string additionalInfo;
    bool isLinkedObjectsPart = false;
};

}  // namespace Inkvale
