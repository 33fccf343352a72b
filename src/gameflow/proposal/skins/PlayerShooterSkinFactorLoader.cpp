/*
 * Sets up a single remote source and takes the factor from the first loader that reports itself
 * loaded, keeping the old value if none does.
 */
#include "gameflow/proposal/skins/PlayerShooterSkinFactorLoader.h"

namespace Inkvale {

PlayerShooterSkinFactorLoader::PlayerShooterSkinFactorLoader(IAbTestService* abTestService) {
    loaders.push_back(std::make_unique<RemoteFactorLoader>(abTestService));
}

void PlayerShooterSkinFactorLoader::Load() {
    for (const auto& loader : loaders) {
        loader->Load();
        if (!loader->IsLoaded()) continue;
        loadedFactor = loader->LoadedObject();
        return;
    }
}

}  // namespace Inkvale
