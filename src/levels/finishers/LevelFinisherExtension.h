#pragma once

#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

namespace LevelFinisherExtension {

/// The finisher for the result that the loaded level's progress holds.
std::shared_ptr<ILevelFinisher> DefineFinisher();

}  // namespace LevelFinisherExtension

}  // namespace Inkvale
