#include "uikit/builder/RegisterBuilderTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/builder/data/BuilderData.h"

namespace Inkvale::UiKit {

void RegisterBuilderTypes() {
    TypeRegistry::Add<BuilderData>("BuilderData");
}

}  // namespace Inkvale::UiKit
