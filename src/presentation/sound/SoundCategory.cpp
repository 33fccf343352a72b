/*
 * Takes a key through three steps: `Admit` finds its config and checks the delay, the player
 * starts it, and `Recorded` notes the result in the journal. A refusal at any step gives an empty
 * GUID. The mute flag does not stop a sound from starting; it is handed to the player, so a muted
 * track runs silently and can be heard once unmuted.
 */
#include "presentation/sound/SoundCategory.h"

#include "engine/base/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/sound/MusicPlayer.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundConfigsContainer.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

SoundCategory::SoundCategory(MusicCategory category, const SoundConfigsContainer& container, AudioMixerGroup* mixer,
                             Transform* parent, bool isMuted, AudioLimiter& audioLimiter)
    : category(category), audioLoader(container.Links()), audioLimiter(audioLimiter), isMuted(isMuted) {
    // The scene object is named after the category, for example "Player_Music". Only that category
    // gets the player that replaces the earlier track.
    const Ref<SceneObject> object = SceneObject::Create("Player_" + EnumName(category), parent);
    if (category == MusicCategory::Music) {
        player = object->AddComponent<MusicPlayer>();
    } else {
        player = object->AddComponent<SoundPlayer>();
    }
    player->Initialize(mixer);
}

Guid SoundCategory::PlaySound(std::string_view key, bool isLooping) {
    SoundConfig* config = Admit(key);
    return config ? Recorded(player->PlaySound(*config, isLooping, isMuted), key, isLooping) : Guid();
}

Guid SoundCategory::PlayOneShot(std::string_view key, float volume) {
    SoundConfig* config = Admit(key);
    return config ? Recorded(player->PlayOneShot(*config, volume, isMuted), key, false) : Guid();
}

void SoundCategory::AddSound(std::string_view key, AudioClip* clip, float delay) {
    // The config lives on a new object under the player and is named as the key. Its volume is 1,
    // and its pitch keeps the default.
    const auto config = SceneObject::Create(std::string(key), player->transform)->AddComponent<SoundConfig>();
    config->Init(clip, 1.0f);
    config->delay = delay;
    audioLoader.Add(key, config);
}

// Both steps are needed: the flag serves sounds that start later, the pool call those that play
// now.
void SoundCategory::Mute(bool value) {
    isMuted = value;
    player->Playbacks().Mute(value);
}

SoundConfig* SoundCategory::Admit(std::string_view key) {
    SoundConfig* config = audioLoader.GetConfig(key);
    if (config != nullptr && audioLimiter.CanPlay(key)) {
        // The delay starts before a source is sought, so it runs even if the player then has none
        // free. With a delay of 0.04, a repeat 0.02 seconds later is refused.
        audioLimiter.RegisterSound(key, config->delay);
        return config;
    }
    if (SoundManager::IsDebuggig()) {
        SoundManager::Log(fmt::format("Cannot play.{} Key = {}", config ? "Delay not end." : "Config is NULL.", key));
    }
    return nullptr;
}

// Hands the GUID through unchanged. An empty one is not recorded, as nothing began to play.
Guid SoundCategory::Recorded(Guid guid, std::string_view key, bool isLooping) const {
    if (Journal::IsOpen() && guid != Guid()) {
        Json data = Json::MakeObject();
        data["category"] = EnumName(category);
        data["loop"] = isLooping;
        data["muted"] = isMuted;
        Journal::Record(JournalKind::Sound, key, std::move(data));
    }
    return guid;
}

}  // namespace Inkvale
