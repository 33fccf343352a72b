#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"

namespace Inkvale {

/// Lives for the whole run, and is initialised when a level has been built and deinitialised before it is cleared. The
/// level's objects are handed to it before `Initialize`, which must therefore not forget them.
class ILevelController : public IInitializable, public IDeinitializable {};

}  // namespace Inkvale
