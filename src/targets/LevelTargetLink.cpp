/*
 * Hands the link's figure to the field visitor, after the fields of `Component`.
 */
#include "targets/LevelTargetLink.h"

#include "engine/base/Fields.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void LevelTargetLink::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("levelTarget", levelTarget);
}

}  // namespace Inkvale
