#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Gradient.h"
#include "foundation/assets/AssetLink.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {

INKVALE_ENUM(BuilderMode, None = 0, NewUnlock = 1, FreeLook = 2);
INKVALE_ENUM(ItemUnlockType, None = 0, Hammers = 1, RewardedVideo = 2);
INKVALE_ENUM(ItemGroupVfxType, None = 0, Spot = 1, Switch = 2, Get = 3);

/// The builder's keys in the preference store.
namespace PrefsKeys {
namespace Builder {
inline constexpr std::string_view Prefix = "builder_";
inline constexpr std::string_view ItemUnlockedPrefix = "builder_item_unlocked";
inline constexpr std::string_view LocationUnlockedPrefix = "builder_location_unlocked";
inline constexpr std::string_view LocationQueuedPrefix = "builder_location_queued";
inline constexpr std::string_view FreeLookTutorialShowed = "builder_free_look_tutorial_showed";
}  // namespace Builder
namespace Decor {
inline constexpr std::string_view QuantityUnlocked = "decor_quantity_unlocked";
inline constexpr std::string_view IsNewObjects = "is_new_objects";
}  // namespace Decor
}  // namespace PrefsKeys

struct ItemVariant {
    void Fields(FieldVisitor& visit) {
        visit("variantId", variantId);
        visit("unlockType", unlockType);
        visit("sprite", sprite);
    }
    const std::string& VariantId() const { return variantId; }
    ItemUnlockType UnlockType() const { return unlockType; }
    const AssetLink& Sprite() const { return sprite; }

    std::string variantId;
    ItemUnlockType unlockType = ItemUnlockType::Hammers;
    /// The image of the variant's cell in the unlock panel.
    AssetLink sprite;
};

struct ItemData {
    void Fields(FieldVisitor& visit) {
        visit("id", id);
        visit("price", price);
        visit("variants", variants);
    }
    const std::string& Id() const { return id; }
    int Price() const { return price; }
    const std::vector<ItemVariant>& Variants() const { return variants; }

    /// False for no variant or two of one id.
    static bool ValidateVariants(const std::vector<ItemVariant>& newVariants);

    std::string id;
    int price = 0;
    std::vector<ItemVariant> variants;
};

struct TrophyData {
    void Fields(FieldVisitor& visit) {
        visit("title", title);
        visit("levels", levels);
    }
    const std::string& Title() const { return title; }
    const std::vector<AssetLink>& Levels() const { return levels; }

    std::string title;
    /// One template per level, level 1 first.
    std::vector<AssetLink> levels;
};

struct BuilderScrollData {
    void Fields(FieldVisitor& visit) {
        visit("widthSensitivity", widthSensitivity);
        visit("inertia", inertia);
        visit("inertiaStopSpeed", inertiaStopSpeed);
    }
    float WidthSensitivity() const { return widthSensitivity; }
    float Inertia() const { return inertia; }
    float InertiaStopSpeed() const { return inertiaStopSpeed; }

    float widthSensitivity = 60;
    float inertia = 0.05f;
    float inertiaStopSpeed = 0.02f;
};

/// The builder's content: its items in the one order in which they are offered, its locations and its trophies.
class BuilderData final : public AssetSingleton<BuilderData> {
public:
    void Fields(FieldVisitor& visit) override;
    /// Refuses doubled ids, an item without variants, a location that is not listed, and no default location.
    void CheckContent() override;

    const std::vector<std::string>& LocationIds() const { return locationIds; }
    /// A new array on every call, in the dictionary's order.
    std::vector<std::string> TrophyTypes() const;
    const std::string& TrophiesLocationId() const { return trophiesLocationId; }
    const std::vector<ItemData>& ItemsUnlockOrder() const { return itemsUnlockOrder; }
    const std::vector<std::string>& LocationIdsUnlockedByDefault() const { return locationIdsUnlockedByDefault; }
    const BuilderScrollData& ScrollData() const { return scrollData; }
    const Gradient& BuilderBackgroundGradient() const { return builderBackgroundGradient; }

    std::vector<std::string> GetAllItemIds() const;
    /// Throws std::logic_error unless exactly one item has the id.
    const ItemData& GetItemData(std::string_view itemId) const;
    const TrophyData* GetTrophyData(std::string_view type) const;
    /// Level 1 is the first; null outside 1 to the number of levels or for a type without data.
    const AssetLink* GetTrophyTemplate(std::string_view type, int level) const;

    static bool CheckItemsOrderDuplicates(const std::vector<ItemData>& order);
    static bool CheckForDuplicates(const std::vector<std::string>* ids);

    std::vector<ItemData> itemsUnlockOrder;
    std::vector<std::string> locationIds;
    std::vector<std::string> locationIdsUnlockedByDefault;
    OrderedMap<std::string, TrophyData> trophiesTypes;
    std::string trophiesLocationId;
    /// Authored but not read: `IBuilderSettings::ShouldShowDecorAfterUnlock` decides.
    bool tryShowDecorAfterBuilding = false;
    BuilderScrollData scrollData;
    Gradient builderBackgroundGradient;
};

}  // namespace Inkvale::UiKit
