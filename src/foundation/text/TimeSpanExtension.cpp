/*
 * Turns a time span into clock texts: each method takes the parts it needs, and two shared helpers
 * pad them to two digits and join them with colons.
 */
#include "foundation/text/TimeSpanExtension.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace Inkvale {
namespace {

std::string TwoDigits(int value) {
    // The sign is written before the padded magnitude, so -5 gives "-05"; padding -5 itself to
    // width two would give "-5".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

std::string Pair(int first, int second) {
    return TwoDigits(first) + ":" + TwoDigits(second);
}

}  // namespace

std::string TimeSpanExtension::ToHHMMSS(TimeSpan span) {
    span = std::max(span, TimeSpan::Zero());
    return TwoDigits(span.Hours()) + ":" + Pair(span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToHHMM(TimeSpan span) {
    span = std::max(span, TimeSpan::Zero());
    return Pair(span.Hours(), span.Minutes());
}

std::string TimeSpanExtension::ToMMSS(TimeSpan span) {
    span = std::max(span, TimeSpan::Zero());
    return Pair(span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToTimerString(TimeSpan span) {
    return Pair(span.Hours() * 60 + span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToShortTimeString(TimeSpan span) {
    // Hours stay unpadded: three hours give "3:00:00".
    return fmt::format("{}:{}", span.Days() * 24 + span.Hours(), Pair(span.Minutes(), span.Seconds()));
}

}  // namespace Inkvale
