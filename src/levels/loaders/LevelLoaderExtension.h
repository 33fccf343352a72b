#pragma once

#include "levels/loaders/ILevelLoader.h"

namespace Inkvale {

namespace LevelLoaderExtension {

/// The loader for the loaded level: a tutorial that is due comes first, then the request for a rating.
std::shared_ptr<ILevelLoader> DefineLoader(Callback<> onTutorialStart, bool isReload);

}  // namespace LevelLoaderExtension

}  // namespace Inkvale
