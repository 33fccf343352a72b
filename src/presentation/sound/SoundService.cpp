/*
 * Starts one-shots in the `SoundManager` categories after checking its own switches and block
 * reasons. Lookups go through `InstanceIfExist`, so asking about a sound does not need a manager.
 * Since a music key is also played as a one-shot here, it does not replace the current track.
 */
#include "presentation/sound/SoundService.h"

#include "foundation/services/InitQueueServiceAttribute.h"
#include "presentation/sound/SoundCategory.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

bool IsActive(Guid playback) {
    const Ref<SoundManager> sounds = SoundManager::InstanceIfExist();
    return sounds && sounds->IsActive(playback);
}

SoundCategory* FindCategory(auto what) {
    const Ref<SoundManager> sounds = SoundManager::InstanceIfExist();
    return sounds ? sounds->GetSoundCategory(what) : nullptr;
}

Routine CallWhenEnded(Guid playback, Callback<> callback) {
    // Waits a frame before the first check, so the callback never runs inside `Play`. It also
    // comes when nothing could start, because an empty GUID is not active.
    do {
        co_await Wait::Frame();
    } while (IsActive(playback));
    callback();
}

}  // namespace

InitQueueServiceAttribute SoundService::InitQueueService() {
    return {0, ServiceType::Of<ISoundManager>()};
}

Guid SoundService::Play(std::string_view key, Callback<> finishCallback) {
    const Guid playback = Start(key);
    if (finishCallback) RunRoutine(CallWhenEnded(playback, std::move(finishCallback)));
    return playback;
}

bool SoundService::Stop(Guid playback) {
    // This also returns early without a manager, so `Instance` is reached only when one exists.
    if (!IsActive(playback)) return false;
    SoundManager::Instance()->StopSound(playback);
    return true;
}

bool SoundService::ContainsSound(std::string_view key) const {
    return FindCategory(key) != nullptr;
}

void SoundService::AddSound(std::string_view key, AudioClip* clip, bool replaceIfExists, float limiter) {
    // An existing key is looked for in all categories, while the new sound goes to Ui.
    if (clip == nullptr || (ContainsSound(key) && !replaceIfExists)) return;
    if (SoundCategory* category = FindCategory(MusicCategory::Ui)) category->AddSound(key, clip, limiter);
}

// Each reason counts once however often it is set. Blocked for "ad" and "video", lifting "ad"
// alone still blocks. Sounds already playing go on.
void SoundService::SetBlocked(bool isBlocked, std::string_view reason) {
    if (isBlocked) {
        blockReasons.emplace(reason);
    } else {
        blockReasons.erase(std::string(reason));
    }
}

Guid SoundService::Start(std::string_view key) const {
    SoundCategory* category = FindCategory(key);
    if (category == nullptr || !blockReasons.empty()) return {};
    // These switches prevent the start, whereas a muted category still starts the sound silently.
    const bool isEnabled = category->Category() == MusicCategory::Music ? isMusicEnabled : isSoundEnabled;
    return isEnabled ? category->PlayOneShot(key, 1.0f) : Guid();
}

}  // namespace Inkvale
