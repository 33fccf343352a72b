#include "uikit/builder/data/BuilderData.h"

#include <set>
#include <stdexcept>

namespace Inkvale::UiKit {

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

std::vector<std::string> BuilderData::TrophyTypes() const {
    std::vector<std::string> types;
    for (const auto& [type, data] : trophiesTypes) types.push_back(type);
    return types;
}

std::vector<std::string> BuilderData::GetAllItemIds() const {
    std::vector<std::string> ids;
    for (const ItemData& item : itemsUnlockOrder) ids.push_back(item.id);
    return ids;
}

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
    if (!ids) return true;
    std::set<std::string, std::less<>> seen;
    for (const std::string& id : *ids)
        if (!seen.insert(id).second) return false;
    return true;
}

}  // namespace Inkvale::UiKit
