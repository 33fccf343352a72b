#pragma once

#include "app/startup/IGameLauncher.h"

namespace Inkvale {

/// Puts a new player straight into the first level.
class FirstEnterLauncher final : public IGameLauncher {
public:
    void Launch(Callback<> onLaunched) const override;
};

}  // namespace Inkvale
