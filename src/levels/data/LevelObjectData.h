#pragma once

#include "engine/base/Fields.h"
#include "levels/data/BonusLevelObjectData.h"
#include "levels/data/StageLevelObjectData.h"

namespace Inkvale {

/// One object of a level's body. The records of a body stay in place for the whole run; links and stages tell them
/// apart by address.
struct LevelObjectData {
    void Fields(FieldVisitor& visit);
    LevelObjectData Copy() const { return *this; }

    /// `additionalInfo` as the record of the object's own kind; its defaults when there is no text.
    template <class T>
    T ReadInfo(ReadOptions options = {}) const {
        return additionalInfo.empty() ? T{} : FromJson<T>(Json::Parse(additionalInfo), options);
    }

    /// For `LevelObject::CheckData`: also refuses a member that T does not have.
    template <class T>
    T CheckInfo() const {
        return ReadInfo<T>(ReadOptions::Content());
    }

    /// The template's index in the content catalogue.
    int index = 0;
    Vector3 position;
    /// Euler angles.
    Vector3 rotation;
    bool isLockZ = false;
    LevelObjectMoveSettings moveSettings;
    std::vector<Vector3> jointsPoints;
    /// JSON: the fields of the object's own kind.
    std::string additionalInfo;
    /// JSON: the colour of a coloured kind.
    std::string colorsInfo;
    bool isLinkedObjectsPart = false;
    /// The boss stage at which it joins the level.
    int createdStageIndex = 0;
    bool shouldPlayEffectsOnPush = false;
    std::vector<StageLevelObjectData> stageData;
    BonusLevelObjectData bonusData;
};

}  // namespace Inkvale
