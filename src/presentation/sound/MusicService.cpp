/*
 * Chooses the background track and keeps it going as the level changes state. State events lead to
 * a drawn key, which goes through `PlayUnlessPlaying` or straight to `Play`. The key and GUID
 * remembered there decide later whether the track still runs and which playback a volume change
 * reaches.
 */
#include "presentation/sound/MusicService.h"

#include "core/keys/AudioKeys.h"
#include "core/keys/SoundGroupKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelStateEvents.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

MusicService::MusicService(ILevelEnvironment* levelEnvironment) : levelEnvironment(levelEnvironment) {
    LevelStateEvents::OnChanged.Add(this, &MusicService::Level_OnLevelStateChanged);
}

void MusicService::SetMusicVolume(float volume) {
    SoundManager::Instance()->SetSoundVolume(currentMusicGuid, volume);
}

std::string MusicService::DrawMusicKey() const {
    const LevelContext* context = levelEnvironment->Context();
    if (context == nullptr) {
        CustomDebug::LogError("No level is loaded to choose the music for");
        return {};
    }
    // In a proposal scene mode the boss and bonus flags are not looked at. Elsewhere boss wins
    // over bonus when both are set.
    if (!GameModeExtension::IsProposalSceneMode(context->sceneMode)) {
        if (context->isBossLevel) return SoundGroupKeys::RandomBossLevelMusicKey();
        if (context->isBonusLevel) return SoundGroupKeys::RandomBonusLevelMusicKey();
    }
    if (context->sceneMode == GameMode::MenuScene) return std::string(AudioKeys::Music::MUSIC_MENU);
    return SoundGroupKeys::RandomLevelMusicKey();
}

// An empty key only clears the remembered one: no sound starts, and the old GUID stays, so
// `SetMusicVolume` still reaches a track that runs on.
void MusicService::Play(std::string key) {
    currentMusicKey = std::move(key);
    if (!currentMusicKey.empty()) currentMusicGuid = SoundManager::Instance()->PlaySound(currentMusicKey, 1.0f, true);
}

// The same key goes on undisturbed while its playback lives. The key is taken by value because a
// caller passes `currentMusicKey` itself, which `Play` then overwrites.
void MusicService::PlayUnlessPlaying(std::string key) {
    if (key != currentMusicKey || !SoundManager::Instance()->IsActive(currentMusicGuid)) Play(std::move(key));
}

void MusicService::Level_OnLevelStateChanged(LevelState state) {
    using enum LevelState;
    // Updated on every state, before the branches, so that `Initialized` also clears the flag.
    const bool wasPaused = std::exchange(isLevelPaused, state == Paused);
    if (state == Initialized) {
        const LevelContext* context = levelEnvironment->Context();
        // Such a boss level restarts the music even if the draw gives the key that already plays.
        const bool startsAnew = context && context->isBossLevel && GameModeExtension::IsBoltreachLiveOps(context->mode);
        startsAnew ? InstantRefreshMusic() : PlayUnlessPlaying(DrawMusicKey());
    } else if (wasPaused && state != EndPlaying && state != Finished && state != Unloaded) {
        // The remembered key is used without a new draw, so the level keeps its track. A level
        // that ends straight from the pause does not get it back.
        PlayUnlessPlaying(currentMusicKey);
    }
}

}  // namespace Inkvale
