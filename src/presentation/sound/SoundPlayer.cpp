/*
 * Prepares a source from a config and then starts it. `LinkSound` takes a free source from the
 * pool, sets it up and registers it under a new GUID; the public methods look that GUID up again
 * to begin playing. When no source is free the GUID is empty, the lookup finds nothing, and the
 * caller gets the empty GUID.
 */
#include "presentation/sound/SoundPlayer.h"

#include <stdexcept>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/TypeName.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void SoundPlayer::Initialize(AudioMixerGroup* mixerGroup) {
    // Only sources linked after this call get the group, so it must come before the first sound.
    output = mixerGroup;
}

SoundPool& SoundPlayer::Playbacks() {
    if (!soundPool) throw std::logic_error("The sound player has not woken yet");
    return *soundPool;
}

Guid SoundPlayer::PlaySound(SoundConfig& config, bool isLooping, bool isMuted) {
    const Guid guid = LinkSound(config, isLooping, isMuted, false);
    if (const SoundPool::Source* source = Playbacks().GetSource(guid)) (*source)->Play();
    return guid;
}

Guid SoundPlayer::PlayOneShot(SoundConfig& config, float volume, bool isMuted) {
    const Guid guid = LinkSound(config, false, isMuted, true);
    if (SoundPool::Source* source = Playbacks().GetSource(guid)) source->PlayOneShot(volume);
    return guid;
}

void SoundPlayer::SetSourceVolume(Guid guid, float volume) {
    if (const SoundPool::Source* source = Playbacks().GetSource(guid)) (*source)->volume = volume;
}

Guid SoundPlayer::LinkSound(SoundConfig& config, bool isLooping, bool isMuted, bool isOneShot) {
    SoundPool::Source* free = Playbacks().GetEmptySource();
    if (free == nullptr) {
        // `typeid` on the object gives its real class, so the log tells a `MusicPlayer` from a
        // plain player.
        SoundManager::Log(fmt::format("Source is NULL. Key = {}. Player = {}", config.Name(), TypeName(typeid(*this))));
        return {};
    }
    SoundPool::Source& source = *free;
    // Enabling marks the source as taken, since the pool hands out disabled ones. The settings
    // below are written each time because a reused source still has those of its last sound.
    source.SetEnabled(true);
    source.isOneShot = isOneShot;
    source->loop = isLooping;
    source->mute = isMuted;
    source->output = output;
    config.ApplyConfigs(source);

    const Guid guid = Guid::NewGuid();
    Playbacks().RegisterSound(guid, &source);
    return guid;
}

}  // namespace Inkvale
