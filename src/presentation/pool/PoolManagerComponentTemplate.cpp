/*
 * Remembers the pool manager it is handed; a later call replaces it.
 */
#include "presentation/pool/PoolManagerComponentTemplate.h"

#include "presentation/pool/PoolManager.h"

namespace Inkvale {

void PoolManagerComponentTemplate::Initialize(PoolManager* manager) {
    poolManager = manager;
}

}  // namespace Inkvale
