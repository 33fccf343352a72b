#include "core/utils/PressButtonUtility.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PressButtonUtility::Data::Fields(FieldVisitor& visit) {
    visit("beginInteractibleDelay", beginInteractibleDelay);
    visit("tapDelay", tapDelay);
    visit("tapDuration", tapDuration);
    visit("afterTapDelay", afterTapDelay);
}

}  // namespace Inkvale
