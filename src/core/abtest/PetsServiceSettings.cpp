/*
 * Exposes the tutorial choice and the list of sublevel replacements to a field visitor.
 */
#include "core/abtest/PetsServiceSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PetsServiceSettings::Fields(FieldVisitor& visit) {
    visit("tutorialType", tutorialType);
    visit("sublevelsReplaceData", sublevelsReplaceData);
}

}  // namespace Inkvale
