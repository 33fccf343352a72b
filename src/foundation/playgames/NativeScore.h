#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Inkvale {

class FieldVisitor;

/// A line of a leaderboard as the native side describes one.
struct NativeScore {
    void Fields(FieldVisitor& visit);
    std::string ToString() const;
    DateTime Date() const { return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(timestampMillis); }

    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    std::int64_t rank = 0;
};

}  // namespace Inkvale
