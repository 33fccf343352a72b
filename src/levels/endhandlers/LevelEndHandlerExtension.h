#pragma once

#include "core/level/LevelState.h"
#include "engine/base/Callback.h"
#include "levels/endhandlers/ILevelEndHandler.h"

namespace Inkvale {

class Level;

namespace LevelEndHandlerExtension {

/// The handler for the kind of level that is loaded.
std::shared_ptr<ILevelEndHandler> DefineEnder(Level* level, const Callback<LevelState>& onStateChangeCallback);

}  // namespace LevelEndHandlerExtension

}  // namespace Inkvale
