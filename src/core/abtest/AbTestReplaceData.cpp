/*
 * Passes both members to a visitor, each under its own name, so that entries of a replacement list
 * can be visited one by one.
 */
#include "core/abtest/AbTestReplaceData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void AbTestReplaceData::Fields(FieldVisitor& visit) {
    visit("sublevelIndexToReplace", sublevelIndexToReplace);
    visit("sublevelTargetName", sublevelTargetName);
}

}  // namespace Inkvale
