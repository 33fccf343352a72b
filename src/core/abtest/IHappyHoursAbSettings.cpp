/*
 * Visits the timing fields that the happy-hours records share; `Fields` is not virtual, so derived
 * records call it explicitly.
 */
#include "core/abtest/IHappyHoursAbSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void IHappyHoursAbSettings::Fields(FieldVisitor& visit) {
    visit("IsAvailable", IsAvailable);
    visit("DurationSeconds", DurationSeconds);
    visit("StartSecondsBeforeLiveOpsFinish", StartSecondsBeforeLiveOpsFinish);
}

}  // namespace Inkvale
