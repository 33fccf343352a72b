#pragma once

#include "app/startup/IGameLauncher.h"

namespace Inkvale {

/// Shows a returning player the main menu over its backdrop.
class CommonLauncher final : public IGameLauncher {
public:
    void Launch(Callback<> onLaunched) const override;
};

}  // namespace Inkvale
