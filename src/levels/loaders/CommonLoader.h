#pragma once

#include "levels/loaders/ILevelLoader.h"

namespace Inkvale {

/// Shows the in-level screen anew, and completes when it stands.
class CommonLoader : public ILevelLoader {
public:
    void LoadLevel(Callback<> onLoaded) override;
};

}  // namespace Inkvale
