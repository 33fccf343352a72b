#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {
class SceneObject;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class BuilderData;
class BuilderEvents;
class IBuilderSettings;
struct ItemData;

/// Which variants of each item are built.
class ItemsUnlockStorage {
public:
    static std::string GetPrefsKey(std::string_view itemId, std::string_view variantId);
    /// In the item's variant order.
    std::vector<std::string> GetUnlockedVariantIds(std::string_view itemId) const;
    void UnlockVariantId(std::string_view itemId, std::string_view variantId);
};

/// Which locations are unlocked, and which the host has queued for their reveal.
class LocationsUnlockStorage {
public:
    static std::string GetPrefsKey(std::string_view locationId);
    static std::string GetQueuedPrefsKey(std::string_view locationId);
    /// In the order of the builder's locations; a default location only when its key was stored.
    std::vector<std::string> GetUnlockedLocationIds() const;
    void UnlockLocation(std::string_view locationId);
    void QueueLocationUnlock(std::string_view locationId);
    /// Removes the queued mark, and commits the store.
    void EnqueueLocationUnlock(std::string_view locationId);
    /// Whether the queued key exists, whatever it holds.
    bool IsLocationQueued(std::string_view locationId) const;
};

/// Each trophy's earned level and the level already standing on the shelf; it is pending while they differ.
class TrophiesService final : public Object {
public:
    static std::string GetKey(std::string_view type);
    static std::string GetTrophyInLobbyKey(std::string_view type);
    int GetLevelTrophy(std::string_view type) const;
    int GetLevelTrophyInLobby(std::string_view type) const;
    /// 0 for a type without data.
    int GetMaxLevel(std::string_view type) const;
    /// Raises the earned level by one, up to the maximum.
    void IncrementLevelTrophy(std::string_view type);
    bool IsMaxLevelInLobby(std::string_view type) const;
    void EqualizeLevelTrophy(std::string_view type);
    /// The level's template when it is a scene object, else null.
    static Ref<SceneObject> GetTemplateTrophy(std::string_view type, int level);
};

struct RewardedVideoRewards {
    static constexpr std::string_view Builder = "builder";
    static std::string GetWithBuilderItemVariant(std::string_view itemId, std::string_view variantId);
};

/// The builder's rules on what comes next: the next item and its price, the locations' state.
class BuilderUnlockService final : public Object {
public:
    /// `settings` answers the builder's present settings, or null before they are given.
    BuilderUnlockService(Ref<BuilderEvents> events, std::function<const IBuilderSettings*()> settings);

    BuilderData& Data() const;
    /// False without settings.
    bool IsEnoughCurrency(int price) const;

    bool IsLocationUnlocked(std::string_view locationId) const;
    bool IsLocationQueued(std::string_view locationId) const;
    void QueueLocationUnlock(std::string_view locationId);
    /// Stores it as unlocked, then removes its queued mark.
    void UnlockLocation(std::string_view locationId);
    void EnqueueLocationUnlock(std::string_view locationId);

    /// The first item in unlock order with no built variant, or null.
    const ItemData* FindNextItemDataToUnlock() const;
    /// As above, and only when it is affordable.
    const ItemData* GetNextUnlockItemData() const;
    /// -1 when every item is built.
    int GetNextUnlockPrice() const;
    std::optional<std::string> GetUnlockedVariantId(std::string_view itemId) const;
    /// Stores the variant as built, plays the build sound and raises `ItemUnlocked`. It spends nothing.
    void UnlockItem(std::string_view itemId, std::string_view variantId);

    ItemsUnlockStorage& Items() { return itemsUnlockStorage; }
    LocationsUnlockStorage& Locations() { return locationsUnlockStorage; }

private:
    Ref<BuilderEvents> events;
    std::function<const IBuilderSettings*()> settings;
    ItemsUnlockStorage itemsUnlockStorage;
    LocationsUnlockStorage locationsUnlockStorage;
};

}  // namespace Inkvale::UiKit
