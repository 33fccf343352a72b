#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Guid.h"
#include "engine/base/OrderedMap.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "presentation/sound/AudioLimiter.h"
#include "presentation/sound/MusicCategory.h"

namespace Inkvale {

class AudioMixerGroup;
class SoundCategory;
class SoundConfigsContainer;

/// Plays every sound of the game by key (see `AudioKeys`), in the first category that holds the key. A playback is
/// known by its GUID, which is empty when nothing plays; operations on an empty or ended one do nothing.
class SoundManager final : public SingletonBehaviour<SoundManager> {
public:
    struct CategoryData {
        void Fields(FieldVisitor& visit);

        MusicCategory category = MusicCategory::None;
        Ref<SoundConfigsContainer> itemsContainer;
        Ref<AudioMixerGroup> categoryMixerGroup;
    };
    using CategoryFlags = OrderedMap<MusicCategory, bool>;

    /// Holds all audio where it is, as during an ad.
    static void MuteAll(bool isMute);
    static bool IsDebuggig();
    /// Writes only while `isDebugging` is set.
    static void Log(std::string_view message);

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// Plays at the sound's configured volume, whatever `volume` is. A music track replaces the one before.
    Guid PlaySound(std::string_view key, float volume = 1.0f, bool isLooping = false);
    Guid PlayOneShot(std::string_view key, float volume = 1.0f);

    bool IsActive(Guid guid) const { return GetSoundCategory(guid) != nullptr; }
    void StopSound(Guid guid);
    void PauseSound(Guid guid, bool isPause);
    void SetSoundVolume(Guid guid, float volume);
    /// On real time. Stopping the playback is left to the callback.
    void FadeOutSoundByGuid(Guid guid, float duration, Callback<Guid> callback = nullptr);

    /// Of what plays now.
    void SetCategoryVolume(MusicCategory category, float volume);
    /// Stored by `SaveMutedCategoriesData`, and when the game ends.
    void MuteCategory(MusicCategory category, bool isMuted);
    bool IsMutedCategory(MusicCategory category) { return MutedCategories().GetOr(category, false); }
    const CategoryFlags& MutedCategories();
    void SaveMutedCategoriesData();

    /// Flags for callers; they hold no sound.
    void PauseCategory(MusicCategory category) { pausedCategoriesDictionary[category] = true; }
    void UnpauseCategory(MusicCategory category) { pausedCategoriesDictionary[category] = false; }
    bool IsPausedCategory(MusicCategory category) const { return pausedCategoriesDictionary.GetOr(category, false); }

    SoundCategory* GetSoundCategory(MusicCategory category) const;
    SoundCategory* GetSoundCategory(Guid guid) const;
    SoundCategory* GetSoundCategory(std::string_view key) const;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { SaveMutedCategoriesData(); }
    void OnApplicationQuit() override { SaveMutedCategoriesData(); }
    SoundCategory* CategoryToPlay(std::string_view key) const;

    std::vector<CategoryData> containers;
    bool isDebugging = false;
    CategoryFlags pausedCategoriesDictionary;
    AudioLimiter audioLimiter;
    std::vector<std::shared_ptr<SoundCategory>> categories;
    std::optional<CategoryFlags> cachedMutedCategories;
};

}  // namespace Inkvale
