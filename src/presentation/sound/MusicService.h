#pragma once

#include <string>

#include "core/services/IMusicService.h"
#include "engine/base/Guid.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelEnvironment;

enum class LevelState;

/// Draws one track for each level or scene as it loads, and brings it back after the pause screen's own music.
class MusicService final : public Object, public IMusicService {
public:
    explicit MusicService(ILevelEnvironment* levelEnvironment);

    void SetMusicVolume(float volume) override;
    void InstantRefreshMusic() override { Play(DrawMusicKey()); }

private:
    /// Empty, with an error in the log, while no level is loaded.
    std::string DrawMusicKey() const;
    void Play(std::string key);
    void PlayUnlessPlaying(std::string key);
    void Level_OnLevelStateChanged(LevelState state);

    Ref<ILevelEnvironment> levelEnvironment;
    std::string currentMusicKey;
    Guid currentMusicGuid;
    bool isLevelPaused = false;
};

}  // namespace Inkvale
