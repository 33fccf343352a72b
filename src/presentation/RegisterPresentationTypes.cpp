#include "presentation/RegisterPresentationTypes.h"

#include "engine/base/TypeRegistry.h"
#include "presentation/views/HideState.h"
#include "presentation/views/ShowState.h"

namespace Inkvale {

void RegisterPresentationTypes() {
    TypeRegistry::Add<HideState>("HideState");
    TypeRegistry::Add<ShowState>("ShowState");
}

}  // namespace Inkvale
