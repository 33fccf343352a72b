#pragma once

#include "core/level/LevelResult.h"
#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

namespace LevelFinisherExtension {

/// The finisher for the result that the loaded level's progress holds.
std::shared_ptr<ILevelFinisher> DefineFinisher();
/// The finisher for the loaded level ended with that result.
std::shared_ptr<ILevelFinisher> DefineFinisher(LevelResult result);

}  // namespace LevelFinisherExtension

}  // namespace Inkvale
