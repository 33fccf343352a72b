/*
 * Turns pool entries and content items into the Reward objects that screens show. A draw from the
 * pool yields just an id and an active flag, so the id is looked up in the registered content
 * database and the item found there is copied field by field into a new Reward. Currency rewards
 * use neither service and are built from an amount and an icon.
 */
#include "uikit/rewards/Reward.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "foundation/services/Services.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/utils/ExtensionMethods.h"

namespace Inkvale::UiKit {

void RewardInfo::Fields(FieldVisitor& visit) {
    visit("id", id);
    visit("isActive", isActive);
}

void ContentItem::Fields(FieldVisitor& visit) {
    visit("id", id);
    visit("displayName", displayName);
    visit("icon", icon);
    visit("inactiveIcon", inactiveIcon);
    visit("previewObject", previewObject);
}

Ref<Sprite> ContentItem::GetIcon() const {
    return ExtensionMethods::GetSprite(icon);
}

Ref<Sprite> ContentItem::GetInactiveIcon() const {
    return ExtensionMethods::GetSprite(inactiveIcon);
}

Ref<SceneObject> ContentItem::GetPreviewObject() const {
    return previewObject.IsAssetExists() ? previewObject.GetAsset<SceneObject>() : nullptr;
}

// Registered under the interface, because that is the type CreateFromRewardInfo asks Services for.
InitQueueServiceAttribute DefaultContentDatabase::InitQueueService() {
    return {690, ServiceType::Of<IContentDatabase>()};
}

void DefaultContentDatabase::Fields(FieldVisitor& visit) {
    Asset::Fields(visit);
    visit("items", items);
}

// Tests each pair once: with three items it compares 1 with 0, then 2 with 0 and 1. Get returns
// the first match, so a second item with the same id could not be reached.
void DefaultContentDatabase::CheckContent() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (items[j].id == items[i].id)
                throw ContentError(fmt::format("the item \"{}\" is listed twice", items[i].id));
        }
    }
}

// The result points into items, so it is valid only while that vector stays unchanged.
const IContentItem* DefaultContentDatabase::Get(std::string_view id) const {
    const auto found = std::ranges::find(items, id, &ContentItem::id);
    return found != items.end() ? &*found : nullptr;
}

std::shared_ptr<Reward> Reward::CreateFromPool(std::string_view meta, const std::vector<std::string>& fromLists,
                                               bool skipReserved, bool shouldReserve) {
    IRewardsPool* pool = RewardsPool::Service();
    if (pool == nullptr) return nullptr;
    // The pool's flag has the opposite sense: shouldReserve true is passed as dontReserve false.
    const std::optional<RewardInfo> info = pool->GetNextReward(meta, fromLists, skipReserved, !shouldReserve);
    return info ? CreateFromRewardInfo(*info) : nullptr;
}

std::shared_ptr<Reward> Reward::CreateFromRewardInfo(const RewardInfo& info) {
    // A missing database and an unknown id both end in the throw below.
    const Ref<IContentDatabase> database = Services::GetService<IContentDatabase>();
    const IContentItem* item = database ? database->Get(info.Id()) : nullptr;
    if (item == nullptr)
        throw std::runtime_error(fmt::format("There is no ContentItem with id `{}` in Content Database", info.Id()));
    return CreateFromContentItem(*item);
}

// Amount keeps its default of 0, which ChestItem::Open takes as the sign to show the prize icon
// instead of coins.
std::shared_ptr<Reward> Reward::CreateFromContentItem(const IContentItem& item) {
    auto reward = Make<Reward>();
    reward->Type = RewardType::Content;
    reward->Id = item.Id();
    reward->DisplayName = item.DisplayName();
    reward->Icon = item.GetIcon();
    reward->InactiveIcon = item.GetInactiveIcon();
    reward->PreviewObject = item.GetPreviewObject();
    return reward;
}

std::shared_ptr<Reward> Reward::CreateCurrencyReward(int amount, Sprite* icon) {
    auto reward = Make<Reward>();
    reward->Type = RewardType::Currency;
    reward->Amount = amount;
    reward->Icon = icon;
    return reward;
}

}  // namespace Inkvale::UiKit
