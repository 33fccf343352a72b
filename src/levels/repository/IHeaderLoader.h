#pragma once

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"

namespace Inkvale {

class LevelHeader;

/// Maps a request for a level onto a header, and remembers it.
class IHeaderLoader {
public:
    virtual ~IHeaderLoader() = default;

    const LevelHeader* LoadedHeader() const { return loadedHeader; }
    const LevelHeader* LoadHeader(GameMode mode, int index, GameMode specialScene, WeaponType) {
        return loadedHeader = FindHeader(mode, index, specialScene);
    }

private:
    virtual const LevelHeader* FindHeader(GameMode mode, int index, GameMode specialScene) const = 0;

    const LevelHeader* loadedHeader = nullptr;
};

}  // namespace Inkvale
