/*
 * Keeps the builder's progress in CustomPreferenceStore and answers questions about it. The
 * storage classes turn ids into keys and read or write single flags, while TrophiesService keeps
 * two levels for each trophy type. BuilderUnlockService combines the flags with the order, prices
 * and defaults from BuilderData, and reports a built item through BuilderEvents. Queries read the
 * store afresh, so a write shows in the next answer.
 */
#include "uikit/builder/unlock/BuilderUnlock.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/events/BuilderEvents.h"

namespace Inkvale::UiKit {

// Joins prefix, item and variant with underscores: item "house" and variant "red" give the prefix
// followed by "_house_red". Saved progress is found only by this exact form, so changing it would
// lose earlier unlocks.
std::string ItemsUnlockStorage::GetPrefsKey(std::string_view itemId, std::string_view variantId) {
    return std::string(PrefsKeys::Builder::ItemUnlockedPrefix) + "_" + std::string(itemId) + "_" +
           std::string(variantId);
}

// Goes through the variants in the data and keeps those with a saved flag. The result is therefore
// in data order, not in the order of building, and a variant taken out of the data no longer
// counts.
std::vector<std::string> ItemsUnlockStorage::GetUnlockedVariantIds(std::string_view itemId) const {
    std::vector<std::string> built;
    for (const ItemVariant& variant : BuilderData::Instance()->GetItemData(itemId).variants)
        if (CustomPreferenceStore::GetBool(GetPrefsKey(itemId, variant.variantId))) built.push_back(variant.variantId);
    return built;
}

void ItemsUnlockStorage::UnlockVariantId(std::string_view itemId, std::string_view variantId) {
    CustomPreferenceStore::SetBool(GetPrefsKey(itemId, variantId), true);
}

std::string LocationsUnlockStorage::GetPrefsKey(std::string_view locationId) {
    return std::string(PrefsKeys::Builder::LocationUnlockedPrefix) + "_" + std::string(locationId);
}

std::string LocationsUnlockStorage::GetQueuedPrefsKey(std::string_view locationId) {
    return std::string(PrefsKeys::Builder::LocationQueuedPrefix) + "_" + std::string(locationId);
}

// Lists only locations with a saved flag; those open by default are added by
// BuilderUnlockService::IsLocationUnlocked.
std::vector<std::string> LocationsUnlockStorage::GetUnlockedLocationIds() const {
    std::vector<std::string> unlocked;
    for (const std::string& id : BuilderData::Instance()->LocationIds())
        if (CustomPreferenceStore::GetBool(GetPrefsKey(id))) unlocked.push_back(id);
    return unlocked;
}

void LocationsUnlockStorage::UnlockLocation(std::string_view locationId) {
    CustomPreferenceStore::SetBool(GetPrefsKey(locationId), true);
}

void LocationsUnlockStorage::QueueLocationUnlock(std::string_view locationId) {
    CustomPreferenceStore::SetBool(GetQueuedPrefsKey(locationId), true);
}

// Takes the location out of the queue by deleting its mark, then commits the store.
void LocationsUnlockStorage::EnqueueLocationUnlock(std::string_view locationId) {
    CustomPreferenceStore::DeleteKey(GetQueuedPrefsKey(locationId));
    CustomPreferenceStore::Commit();
}

// Tests only that the key exists, not its value. A mark must be deleted to end the queueing;
// writing false would leave the location queued.
bool LocationsUnlockStorage::IsLocationQueued(std::string_view locationId) const {
    return CustomPreferenceStore::HasKey(GetQueuedPrefsKey(locationId));
}

std::string TrophiesService::GetKey(std::string_view type) {
    return "trophy_" + std::string(type);
}

// Type "cup" has its earned level under "trophy_cup" and the level shown in the lobby under
// "trophy_cup_in_lobby".
std::string TrophiesService::GetTrophyInLobbyKey(std::string_view type) {
    return GetKey(type) + "_in_lobby";
}

int TrophiesService::GetLevelTrophy(std::string_view type) const {
    return CustomPreferenceStore::GetInt(GetKey(type));
}

int TrophiesService::GetLevelTrophyInLobby(std::string_view type) const {
    return CustomPreferenceStore::GetInt(GetTrophyInLobbyKey(type));
}

// One level per entry in the data. An unknown type gives 0, so IncrementLevelTrophy cannot raise
// it from 0.
int TrophiesService::GetMaxLevel(std::string_view type) const {
    const TrophyData* data = BuilderData::Instance()->GetTrophyData(type);
    return data ? static_cast<int>(data->levels.size()) : 0;
}

// Stops at the top: with three levels, 2 becomes 3 and 3 stays 3. The lobby level is left behind,
// and that difference is what makes the trophy pending for BuilderService.
void TrophiesService::IncrementLevelTrophy(std::string_view type) {
    const int level = GetLevelTrophy(type);
    if (level < GetMaxLevel(type)) CustomPreferenceStore::SetInt(GetKey(type), level + 1);
}

bool TrophiesService::IsMaxLevelInLobby(std::string_view type) const {
    return GetLevelTrophyInLobby(type) >= GetMaxLevel(type);
}

void TrophiesService::EqualizeLevelTrophy(std::string_view type) {
    CustomPreferenceStore::SetInt(GetTrophyInLobbyKey(type), GetLevelTrophy(type));
}

Ref<SceneObject> TrophiesService::GetTemplateTrophy(std::string_view type, int level) {
    const AssetLink* link = BuilderData::Instance()->GetTrophyTemplate(type, level);
    return link ? link->GetAsset<SceneObject>() : nullptr;
}

std::string RewardedVideoRewards::GetWithBuilderItemVariant(std::string_view itemId, std::string_view variantId) {
    return std::string(Builder) + "_" + std::string(itemId) + "_" + std::string(variantId);
}

// Takes a getter rather than the settings themselves, so settings given or replaced later are seen
// at the next use.
BuilderUnlockService::BuilderUnlockService(Ref<BuilderEvents> events, std::function<const IBuilderSettings*()> settings)
    : events(events), settings(std::move(settings)) {}

BuilderData& BuilderUnlockService::Data() const {
    return *BuilderData::Instance();
}

// Without settings the answer is no, so GetNextUnlockItemData offers nothing until a host has
// supplied them.
bool BuilderUnlockService::IsEnoughCurrency(int price) const {
    const IBuilderSettings* current = settings ? settings() : nullptr;
    return current && current->IsEnoughCurrency(price);
}

// Default locations count as unlocked without a saved flag, so they are checked first and the
// store is not read for them.
bool BuilderUnlockService::IsLocationUnlocked(std::string_view locationId) const {
    const std::vector<std::string>& defaults = Data().LocationIdsUnlockedByDefault();
    if (std::find(defaults.begin(), defaults.end(), locationId) != defaults.end()) return true;
    const std::vector<std::string> unlocked = locationsUnlockStorage.GetUnlockedLocationIds();
    return std::find(unlocked.begin(), unlocked.end(), locationId) != unlocked.end();
}

bool BuilderUnlockService::IsLocationQueued(std::string_view locationId) const {
    return locationsUnlockStorage.IsLocationQueued(locationId);
}

void BuilderUnlockService::QueueLocationUnlock(std::string_view locationId) {
    locationsUnlockStorage.QueueLocationUnlock(locationId);
}

// Saves the unlock before it removes the queue mark, so the location is at no point neither queued
// nor unlocked.
void BuilderUnlockService::UnlockLocation(std::string_view locationId) {
    locationsUnlockStorage.UnlockLocation(locationId);
    locationsUnlockStorage.EnqueueLocationUnlock(locationId);
}

void BuilderUnlockService::EnqueueLocationUnlock(std::string_view locationId) {
    locationsUnlockStorage.EnqueueLocationUnlock(locationId);
}

// One built variant is enough for an item to count as done. Null means that each item in the order
// has been built.
const ItemData* BuilderUnlockService::FindNextItemDataToUnlock() const {
    for (const ItemData& item : Data().ItemsUnlockOrder())
        if (itemsUnlockStorage.GetUnlockedVariantIds(item.id).empty()) return &item;
    return nullptr;
}

// Looks only at the next item in order and does not skip ahead. If the next two cost 50 and 10 and
// the player can pay 20, the result is null, not the cheaper item.
const ItemData* BuilderUnlockService::GetNextUnlockItemData() const {
    const ItemData* item = FindNextItemDataToUnlock();
    return item && IsEnoughCurrency(item->price) ? item : nullptr;
}

// Ignores whether the player can pay. With nothing left to build it gives -1, which cannot be
// mistaken for a price of 0.
int BuilderUnlockService::GetNextUnlockPrice() const {
    const ItemData* item = FindNextItemDataToUnlock();
    return item ? item->price : -1;
}

// With several variants built it returns the first in data order: if the data lists a, b, c and
// both b and c are saved, the result is b.
std::optional<std::string> BuilderUnlockService::GetUnlockedVariantId(std::string_view itemId) const {
    const std::vector<std::string> built = itemsUnlockStorage.GetUnlockedVariantIds(itemId);
    if (built.empty()) return std::nullopt;
    return built.front();
}

// Saves the variant before raising the event, because listeners such as
// BuilderService::OnItemUnlocked read the saved state and must find the item built. It does not
// check the price or the unlock order.
void BuilderUnlockService::UnlockItem(std::string_view itemId, std::string_view variantId) {
    itemsUnlockStorage.UnlockVariantId(itemId, variantId);
    // Without a sound service the build is silent.
    const IBuilderSettings* current = settings ? settings() : nullptr;
    if (const Ref<ISoundManager> sounds = Services::SoundManager(); sounds && current)
        sounds->Play(current->BuildingUnlockSoundKey());
    if (events) events->UnlockItem({std::string(itemId), std::string(variantId)});
}

}  // namespace Inkvale::UiKit
