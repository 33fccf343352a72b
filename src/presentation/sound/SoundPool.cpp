/*
 * Lends audio sources to playbacks and takes them back when they end. A disabled source is free;
 * the player enables it and registers it under a GUID, and `StopSound` disables it and drops the
 * record. Sources are kept for reuse, in a deque because adding at its end leaves the pointers
 * held by playbacks valid.
 */
#include "presentation/sound/SoundPool.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

SoundPool::SoundPool(Transform* parent) : parent(parent) {}

template <class Match>
void SoundPool::StopWhere(Match match) {
    // Stopping runs the callbacks of fades, which may start and stop other sounds.
    std::vector<Guid> ended;
    for (const Playback& playback : playbacks) {
        if (match(playback)) ended.push_back(playback.guid);
    }
    // The GUIDs were gathered beforehand, so a sound started by a callback is spared, and one
    // already stopped by a callback is ignored.
    for (const Guid guid : ended) StopSound(guid);
}

void SoundPool::CustomUpdate() {
    StopWhere([](const Playback& playback) {
        const Source& source = *playback.source;
        // A paused source may report that it is not playing; without the flag its playback would
        // be ended here and could not resume.
        return !source->loop && !source->IsPlaying() && !playback.isPaused;
    });
}

SoundPool::Source* SoundPool::GetEmptySource() {
    for (Source& source : sourcePool) {
        if (!source.IsEnabled()) return &source;
    }
    // With 24 playbacks and no disabled source one more is made; with 25 the request fails.
    if (playbacks.size() >= SOURCES_LIMIT) {
        SoundManager::Log("Cannot create new source. Limit over");
        return nullptr;
    }
    return &sourcePool.emplace_back(SceneObject::Create("", parent)->AddComponent<AudioSource>());
}

SoundPool::Source* SoundPool::GetSource(Guid guid) {
    const Playback* playback = Find(guid);
    return playback ? playback->source : nullptr;
}

void SoundPool::PauseSound(Guid guid, bool isPaused) {
    Playback* playback = Find(guid);
    if (playback == nullptr) return;
    playback->isPaused = isPaused;
    const Source& source = *playback->source;
    isPaused ? source->Pause() : source->UnPause();
}

void SoundPool::StopSound(Guid guid) {
    if (Find(guid) == nullptr) return;
    // The fade is completed while the playback is still registered, so its callback can use the
    // GUID. That callback may itself stop sounds, so the source is looked up only afterwards.
    Tweens::Kill(guid, true);
    if (Source* source = GetSource(guid)) source->SetEnabled(false);
    std::erase_if(playbacks, [&](const Playback& playback) { return playback.guid == guid; });
}

void SoundPool::FadeOutSound(Guid guid, float duration, Callback<Guid> callback) {
    const Source* source = GetSource(guid);
    if (source == nullptr) return;

    // Fades from the volume at the start: from 0.8, a factor of 0.25 gives 0.6. The source is
    // looked up at each step, as it may have gone to another playback.
    const auto fade = [this, guid, volume = (*source)->volume](float factor) {
        if (const Source* fading = GetSource(guid)) (*fading)->volume = Lerp(volume, 0.0f, factor);
    };
    // The GUID as tween id is what lets `StopSound` find this fade.
    Tweens::ToFloat(0.0f, 1.0f, duration, {this, fade}).SetId(guid).SetUnscaled().OnComplete([guid, callback] {
        callback(guid);
    });
}

void SoundPool::StopAllSounds() {
    StopWhere([](const Playback&) { return true; });
}

void SoundPool::StopAllSounds(const std::function<bool(const Source&)>& match) {
    if (match) StopWhere([&](const Playback& playback) { return match(*playback.source); });
}

void SoundPool::SetVolume(float volume) {
    for (const Playback& playback : playbacks) (*playback.source)->volume = volume;
}

void SoundPool::Mute(bool isMuted) {
    for (const Playback& playback : playbacks) (*playback.source)->mute = isMuted;
}

SoundPool::Playback* SoundPool::Find(Guid guid) {
    const auto found = std::ranges::find(playbacks, guid, &Playback::guid);
    return found != playbacks.end() ? &*found : nullptr;
}

}  // namespace Inkvale
