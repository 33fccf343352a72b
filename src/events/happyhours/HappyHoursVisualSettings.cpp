/*
 * Binds the animations and the sound delay to their serialized names; renaming a string would part
 * it from stored data.
 */
#include "events/happyhours/HappyHoursVisualSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void HappyHoursVisualSettings::Fields(FieldVisitor& visit) {
    visit("numberAnimation", numberAnimation);
    visit("bounceInAnimation", bounceInAnimation);
    visit("bounceOutAnimation", bounceOutAnimation);
    visit("colorAnimation", colorAnimation);
    visit("soundDelay", soundDelay);
}

}  // namespace Inkvale
