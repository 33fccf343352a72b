#pragma once

#include <string>

#include "engine/base/TimeSpan.h"

namespace Inkvale {

/// Time spans as countdown texts.
class TimeSpanExtension {
public:
    /// These three show only the named parts of a clock, and zeros for a span that is not positive.
    static std::string ToHHMMSS(TimeSpan span);
    static std::string ToHHMM(TimeSpan span);
    static std::string ToMMSS(TimeSpan span);
    /// "62:03": hours count as minutes; days are dropped.
    static std::string ToTimerString(TimeSpan span);
    /// "26:05:00": days count as hours.
    static std::string ToShortTimeString(TimeSpan span);
};

}  // namespace Inkvale
