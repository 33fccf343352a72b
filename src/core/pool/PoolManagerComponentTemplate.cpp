/*
 * Stores the manager pointer that the add-ons use when their period ends.
 */
#include "core/pool/PoolManagerComponentTemplate.h"

#include "core/pool/PoolManager.h"

namespace Inkvale {

void PoolManagerComponentTemplate::Initialize(PoolManager* manager) {
    poolManager = manager;
}

}  // namespace Inkvale
