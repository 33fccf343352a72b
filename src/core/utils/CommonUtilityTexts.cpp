/*
 * Formats time spans through a caller's mask and reads bracketed indexes out of paths. The time
 * methods first raise a negative span to zero, then pass their numbers in a fixed order that the
 * masks rely on.
 */
#include "core/utils/CommonUtility.h"
#include "engine/text/Format.h"
#include "foundation/text/StringExtension.h"

namespace Inkvale {

namespace {

TimeSpan NotNegative(TimeSpan span) {
    return std::max(span, TimeSpan::Zero());
}

int IndexBetween(std::string_view path, std::size_t open, std::size_t close, int defaultValue) {
    // For "items[7].name" the brackets are at 5 and 7, so one character from 6 is parsed. Without
    // an opening bracket the text is read from its start; a missing closing one, or one before the
    // opening, gives 0, not `defaultValue`.
    const std::size_t first = open == std::string_view::npos ? 0 : open + 1;
    if (close == std::string_view::npos || close < first) return 0;
    return StringExtension::ParseInt(path.substr(first, close - first), defaultValue);
}

}  // namespace

std::string CommonUtility::ToTotalMMSS(TimeSpan span, std::string_view mask) {
    span = NotNegative(span);
    return Format(mask, span.Ticks() / TimeSpan::TicksPerMinute, span.Seconds());
}

std::string CommonUtility::ToTotalHHMMSS(TimeSpan span, std::string_view mask) {
    span = NotNegative(span);
    return Format(mask, span.Ticks() / TimeSpan::TicksPerHour, span.Minutes(), span.Seconds());
}

std::string CommonUtility::ToTotalHHMM(TimeSpan span, std::string_view mask) {
    span = NotNegative(span);
    return Format(mask, span.Ticks() / TimeSpan::TicksPerHour, span.Minutes());
}

std::string CommonUtility::ToTotalDDHHMM(TimeSpan span, std::string_view mask) {
    span = NotNegative(span);
    // A span of 26 hours passes 1 day and 26 hours.
    return Format(mask, span.Days(), span.Ticks() / TimeSpan::TicksPerHour, span.Minutes());
}

int CommonUtility::FirstElementIndex(std::string_view path, int defaultValue) {
    return IndexBetween(path, path.find('['), path.find(']'), defaultValue);
}

int CommonUtility::LastElementIndex(std::string_view path, int defaultValue) {
    return IndexBetween(path, path.rfind('['), path.rfind(']'), defaultValue);
}

}  // namespace Inkvale
