/*
 * Hands the builder's content fields to a visitor, checks the authored content and answers lookups
 * by item id, trophy type and trophy level. CheckContent runs the base class's check first and
 * then throws ContentError at the first rule that does not hold, so one run reports one problem.
 * The lookups search the same public lists and do not rely on that check having run. An unknown or
 * doubled item id throws, while an unknown trophy type or level gives null.
 */
#include "uikit/builder/data/BuilderData.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/assets/Asset.h"

namespace Inkvale::UiKit {

// The ids go into a set whose insert reports whether the id was new, so for ids a, b, a the third
// insert ends the check with false.
bool ItemData::ValidateVariants(const std::vector<ItemVariant>& newVariants) {
    if (newVariants.empty()) return false;
    std::set<std::string, std::less<>> seen;
    for (const ItemVariant& variant : newVariants)
        if (!seen.insert(variant.variantId).second) return false;
    return true;
}

void BuilderData::Fields(FieldVisitor& visit) {
    AssetSingleton::Fields(visit);
    visit("itemsUnlockOrder", itemsUnlockOrder);
    visit("locationIds", locationIds);
    visit("locationIdsUnlockedByDefault", locationIdsUnlockedByDefault);
    visit("trophiesTypes", trophiesTypes);
    visit("trophiesLocationId", trophiesLocationId);
    visit("tryShowDecorAfterBuilding", tryShowDecorAfterBuilding);
    visit("scrollData", scrollData);
    visit("builderBackgroundGradient", builderBackgroundGradient);
}

void BuilderData::CheckContent() {
    AssetSingleton::CheckContent();
    if (!CheckItemsOrderDuplicates(itemsUnlockOrder)) throw ContentError("two items of itemsUnlockOrder share an id");
    for (const ItemData& item : itemsUnlockOrder) {
        if (!ItemData::ValidateVariants(item.variants))
            throw ContentError("the item '" + item.id + "' needs variants of different ids");
        // None is refused here as well, so content that passes has variants unlocked by hammers or
        // by a rewarded video and by nothing else.
        for (const ItemVariant& variant : item.variants)
            if (variant.unlockType != ItemUnlockType::Hammers && variant.unlockType != ItemUnlockType::RewardedVideo)
                throw ContentError("the variant '" + variant.variantId + "' of '" + item.id + "' has no unlock type");
    }
    if (!CheckForDuplicates(&locationIds)) throw ContentError("locationIds lists a location twice");
    if (locationIdsUnlockedByDefault.empty()) throw ContentError("no location is unlocked by default");
    // locationIds is the master list: the default locations and the trophies' location have to be
    // drawn from it.
    const auto listed = [this](const std::string& id) {
        return std::ranges::find(locationIds, id) != locationIds.end();
    };
    for (const std::string& id : locationIdsUnlockedByDefault)
        if (!listed(id)) throw ContentError("the default location '" + id + "' is not in locationIds");
    // Without trophies the location id is not looked at, so it may stay empty.
    if (!trophiesTypes.empty() && !listed(trophiesLocationId))
        throw ContentError("the trophies' location '" + trophiesLocationId + "' is not in locationIds");
}

std::vector<std::string> BuilderData::TrophyTypes() const {
    std::vector<std::string> types;
    for (const auto& [type, data] : trophiesTypes) types.push_back(type);
    return types;
}

std::vector<std::string> BuilderData::GetAllItemIds() const {
    std::vector<std::string> ids;
    ids.reserve(itemsUnlockOrder.size());
    for (const ItemData& item : itemsUnlockOrder) ids.push_back(item.id);
    return ids;
}

// Scans to the end instead of stopping at the first match, because only that reveals a second item
// of the same id. The reference points into itemsUnlockOrder and dangles once that vector is
// reallocated.
const ItemData& BuilderData::GetItemData(std::string_view itemId) const {
    const ItemData* found = nullptr;
    for (const ItemData& item : itemsUnlockOrder) {
        if (item.id != itemId) continue;
        if (found) throw std::logic_error("BuilderData: the item '" + std::string(itemId) + "' is listed twice");
        found = &item;
    }
    if (!found) throw std::logic_error("BuilderData: no item '" + std::string(itemId) + "'");
    return *found;
}

const TrophyData* BuilderData::GetTrophyData(std::string_view type) const {
    return trophiesTypes.Find(type);
}

const AssetLink* BuilderData::GetTrophyTemplate(std::string_view type, int level) const {
    const TrophyData* data = GetTrophyData(type);
    // The range is tested before the index is formed. With three levels, level 3 reads levels[2],
    // while 0 and 4 give null.
    if (!data || level < 1 || level > static_cast<int>(data->levels.size())) return nullptr;
    return &data->levels[level - 1];
}

bool BuilderData::CheckItemsOrderDuplicates(const std::vector<ItemData>& order) {
    std::set<std::string, std::less<>> seen;
    for (const ItemData& item : order)
        if (!seen.insert(item.id).second) return false;
    return true;
}

bool BuilderData::CheckForDuplicates(const std::vector<std::string>* ids) {
    // A null list counts as one without duplicates.
    if (!ids) return true;
    std::set<std::string, std::less<>> seen;
    for (const std::string& id : *ids)
        if (!seen.insert(id).second) return false;
    return true;
}

}  // namespace Inkvale::UiKit
