#pragma once

#include <memory>

namespace Inkvale {

class ILocalUserGpgs;
class ISavedGamesGpgs;
class ISocialGpgs;

/// The way to Play Games: the real services in a build for Google Play, inert ones in any other.
class GpgsManager {
public:
    static GpgsManager& Instance();
    static bool IsGpgsAvailable();

    static ISocialGpgs& SocialGpgs() { return *Instance().socialGpgs; }
    static ILocalUserGpgs& LocalUserGpgs() { return *Instance().localUserGpgs; }
    static ISavedGamesGpgs& SavedGamesGpgs() { return *Instance().savedGamesGpgs; }

    GpgsManager();

private:
    std::shared_ptr<ILocalUserGpgs> localUserGpgs;
    std::shared_ptr<ISocialGpgs> socialGpgs;
    std::shared_ptr<ISavedGamesGpgs> savedGamesGpgs;
};

}  // namespace Inkvale
