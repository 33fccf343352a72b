#pragma once

#include <memory>

#include "app/startup/IGameLauncher.h"

namespace Inkvale::GameLauncherExtension {

/// The launcher for this session. Ask before any level is loaded, since that raises the session count too.
std::unique_ptr<IGameLauncher> Define();

}  // namespace Inkvale::GameLauncherExtension
