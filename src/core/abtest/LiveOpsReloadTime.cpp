/*
 * Turns an offset from midnight into a countdown in seconds.
 */
#include "core/abtest/LiveOpsReloadTime.h"

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void LiveOpsReloadTime::Fields(FieldVisitor& visit) {
    visit("day", day);
    visit("hours", hours);
    visit("minutes", minutes);
}

float LiveOpsReloadTime::ReloadSeconds() const {
    const DateTime now = DateTime::Now();
    // With 21 hours set, 20:00 gives 3600; 22:00 gives -3600, which is raised to 0.
    return std::max(static_cast<float>((now.Date() + ReloadTimeSpan() - now).TotalSeconds()), MinOffsetSeconds);
}

}  // namespace Inkvale
