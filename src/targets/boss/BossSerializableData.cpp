/*
 * Binds the skin index. Fields is not virtual here, so a derived struct has to call this one
 * itself.
 */
#include "targets/boss/BossSerializableData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BossSerializableData::Fields(FieldVisitor& visit) {
    visit("skinIndex", skinIndex);
}

}  // namespace Inkvale
