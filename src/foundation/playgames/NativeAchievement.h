/*
 * Mirrors the JSON record of one achievement, from which AchievementGpgs is built, and converts
 * its timestamp to a date.
 */
#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"

namespace Inkvale {

class FieldVisitor;

INKVALE_ENUM(AchievementState, Unlocked = 0, Revealed = 1, Hidden = 2);
INKVALE_ENUM(AchievementType, Standart = 0, Incremental = 1);

/// An achievement as the native side describes one.
struct NativeAchievement {
    void Fields(FieldVisitor& visit);
    std::string ToString() const;
    DateTime LastReportedDate() const {
        // Counts milliseconds from the Unix epoch: 1500 is one and a half seconds after it, and
        // the default 0 is the epoch itself, not a missing date.
        return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(lastUpdatedTimestamp);
    }

    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    std::int64_t lastUpdatedTimestamp = 0;
    int currentSteps = 0;
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;
};

}  // namespace Inkvale
