#pragma once

#include "gameflow/proposal/RemoteFactorLoader.h"

namespace Inkvale {

/// Finds how far a level fills the outfit bar, from the first of its sources that knows.
class PlayerShooterSkinFactorLoader {
public:
    explicit PlayerShooterSkinFactorLoader(IAbTestService* abTestService);

    void Load();
    /// 0 until one of them has loaded.
    float LoadedFactor() const { return loadedFactor; }

private:
    std::vector<std::unique_ptr<IAnyLoader<float>>> loaders;
    float loadedFactor = 0.0f;
};

}  // namespace Inkvale
