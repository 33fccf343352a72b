/*
 * Routes requests to the category objects that do the playing: a start looks for its category by
 * key, later operations on a playback by GUID, and category settings by category. `Awake` builds
 * these objects from `containers`, so nothing can be found or played before it. The mute flags are
 * read from storage at first need, then held in a cache that `MuteCategory` changes and
 * `SaveMutedCategoriesData` writes back.
 */
#include "presentation/sound/SoundManager.h"

#include "core/keys/AudioKeys.h"
#include "core/persistence/StoredValues.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "presentation/sound/SoundCategory.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundConfigsContainer.h"

namespace Inkvale {

namespace {

constexpr std::string_view MutedCategoriesKey = "muted_categories";

// A stored record replaces the defaults as a whole; the two are not merged. A category absent from
// it counts as not muted, because `IsMutedCategory` falls back to false.
SoundManager::CategoryFlags LoadMutedCategories() {
    const SoundManager::CategoryFlags defaults{
        {MusicCategory::Ui, false}, {MusicCategory::Ingame, false}, {MusicCategory::Music, false}};
    return StoredValues::Record<SoundManager::CategoryFlags>(MutedCategoriesKey).value_or(defaults);
}

std::span<const std::string_view> KeysOf(MusicCategory category) {
    switch (category) {
        case MusicCategory::Ui: return AudioKeys::Ui::All();
        case MusicCategory::Ingame: return AudioKeys::Ingame::All();
        case MusicCategory::Music: return AudioKeys::Music::All();
        case MusicCategory::None: break;
    }
    // A category without a key list yields an empty span, so `CheckContent` asks nothing of it.
    return {};
}

// Gives the first match in the order of `categories`, or null. The pointer is not owning: the
// vector's shared pointer keeps the category alive.
template <class Test>
SoundCategory* FindCategory(const std::vector<std::shared_ptr<SoundCategory>>& categories, Test test) {
    const auto found = std::ranges::find_if(categories, [&](const auto& category) { return test(*category); });
    return found != categories.end() ? found->get() : nullptr;
}

}  // namespace

void SoundManager::CategoryData::Fields(FieldVisitor& visit) {
    visit("category", category);
    visit("itemsContainer", itemsContainer);
    visit("categoryMixerGroup", categoryMixerGroup);
}

// Pauses the audio system itself and leaves the mute flags of the categories as they are.
void SoundManager::MuteAll(bool isMute) {
    Audio::SetPaused(isMute);
}

// Asks only for an existing manager, so it can be called before there is one and then gives false.
bool SoundManager::IsDebuggig() {
    const Ref<SoundManager> manager = InstanceIfExist();
    return manager && manager->isDebugging;
}

void SoundManager::Log(std::string_view message) {
    if (IsDebuggig()) CustomDebug::Log(message);
}

void SoundManager::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("containers", containers);
    visit("isDebugging", isDebugging);
}

// Checks that each key constant of a category has a template in that category's own container, and
// throws at the first one without. It uses a temporary loader, so it does not need the categories
// that `Awake` makes.
void SoundManager::CheckContent() {
    for (const CategoryData& data : containers) {
        AudioLoader loader(data.itemsContainer->Links());
        for (const std::string_view key : KeysOf(data.category)) {
            if (loader.GetConfig(key) == nullptr) {
                throw ContentError(fmt::format("the {} sound key \"{}\" has no template", data.category, key));
            }
        }
    }
}

Guid SoundManager::PlaySound(std::string_view key, float volume, bool isLooping) {
    SoundCategory* category = CategoryToPlay(key);
    return category ? category->PlaySound(key, isLooping) : Guid();
}

Guid SoundManager::PlayOneShot(std::string_view key, float volume) {
    SoundCategory* category = CategoryToPlay(key);
    return category ? category->PlayOneShot(key, volume) : Guid();
}

void SoundManager::StopSound(Guid guid) {
    if (const SoundCategory* category = GetSoundCategory(guid)) category->Player().Playbacks().StopSound(guid);
}

void SoundManager::PauseSound(Guid guid, bool isPause) {
    if (const SoundCategory* category = GetSoundCategory(guid))
        category->Player().Playbacks().PauseSound(guid, isPause);
}

// The value replaces the volume of the source and is not multiplied by the configured one: 0.5 on
// a sound configured at 0.8 gives 0.5.
void SoundManager::SetSoundVolume(Guid guid, float volume) {
    if (const SoundCategory* category = GetSoundCategory(guid)) category->Player().SetSourceVolume(guid, volume);
}

// If the playback has already ended, no fade starts and the callback is not called.
void SoundManager::FadeOutSoundByGuid(Guid guid, float duration, Callback<Guid> callback) {
    if (const SoundCategory* category = GetSoundCategory(guid)) {
        category->Player().Playbacks().FadeOutSound(guid, duration, std::move(callback));
    }
}

void SoundManager::SetCategoryVolume(MusicCategory category, float volume) {
    if (const SoundCategory* found = GetSoundCategory(category)) found->Player().Playbacks().SetVolume(volume);
}

void SoundManager::MuteCategory(MusicCategory category, bool isMuted) {
    // Starts from a copy of all flags, so the other categories keep theirs. If Music is muted and
    // Ui is now muted too, both are true afterwards.
    CategoryFlags muted = MutedCategories();
    muted[category] = isMuted;
    // The cache must be replaced before the loop, which reads the new flags through
    // `IsMutedCategory`.
    cachedMutedCategories = std::move(muted);
    for (const auto& each : categories) each->Mute(IsMutedCategory(each->Category()));
}

const SoundManager::CategoryFlags& SoundManager::MutedCategories() {
    if (!cachedMutedCategories) cachedMutedCategories = LoadMutedCategories();
    return *cachedMutedCategories;
}

// Goes through `MutedCategories`, so if no flag was read before, the stored ones are loaded first
// and written back rather than lost.
void SoundManager::SaveMutedCategoriesData() {
    CustomPreferenceStore::SetObjectValue(MutedCategoriesKey, MutedCategories());
}

SoundCategory* SoundManager::GetSoundCategory(MusicCategory category) const {
    return FindCategory(categories, [&](const SoundCategory& each) { return each.Category() == category; });
}

// Finds a category only while the playback is registered in its pool, which is what `IsActive`
// relies on. A paused playback still counts.
SoundCategory* SoundManager::GetSoundCategory(Guid guid) const {
    return FindCategory(categories, [&](const SoundCategory& each) { return each.Exist(guid); });
}

SoundCategory* SoundManager::GetSoundCategory(std::string_view key) const {
    return FindCategory(categories, [&](const SoundCategory& each) { return each.Exist(key); });
}

void SoundManager::Awake() {
    SingletonBehaviour::Awake();
    // The order of `containers` becomes the search order, so it decides which category plays a key
    // that two of them hold. Each entry must have its `itemsContainer` set, as it is dereferenced
    // here.
    for (const CategoryData& data : containers) {
        categories.push_back(std::make_shared<SoundCategory>(data.category, *data.itemsContainer,
                                                             data.categoryMixerGroup, transform,
                                                             IsMutedCategory(data.category), audioLimiter));
    }
}

void SoundManager::Update() {
    audioLimiter.CustomUpdate(Time::DeltaTime());
}

SoundCategory* SoundManager::CategoryToPlay(std::string_view key) const {
    // An empty key means no sound and is passed over without a log entry, unlike an unknown key.
    if (key.empty()) return nullptr;
    SoundCategory* category = GetSoundCategory(key);
    if (category == nullptr) Log(fmt::format("Not found sound category. Key = {}", key));
    return category;
}

}  // namespace Inkvale
