#include "gameflow/proposal/boltreach/RegisterBoltreachTypes.h"

#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/boltreach/BoltreachSettings.h"
#include "gameflow/proposal/boltreach/BoltreachVisualSettings.h"

namespace Inkvale {

void RegisterBoltreachTypes() {
    TypeRegistry::Add<BoltreachSettings>("BoltreachSettings");
    TypeRegistry::Add<BoltreachVisualSettings>("BoltreachVisualSettings");
}

}  // namespace Inkvale
