#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "foundation/assets/AssetLink.h"
#include "foundation/services/InitQueueServiceAttribute.h"

namespace Inkvale {
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {

INKVALE_ENUM(RewardType, Currency = 0, Content = 1);

/// One entry of a reward list: an item of the content database, which an inactive entry is never drawn afresh.
struct RewardInfo {
    void Fields(FieldVisitor& visit);
    const std::string& Id() const { return id; }
    bool IsActive() const { return isActive; }

    std::string id;
    bool isActive = true;
};

class IContentItem {
public:
    virtual ~IContentItem() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual Ref<Sprite> GetIcon() const = 0;
    virtual Ref<Sprite> GetInactiveIcon() const = 0;
    /// A template, or null.
    virtual Ref<SceneObject> GetPreviewObject() const = 0;
};

/// An item that a player can own.
struct ContentItem final : IContentItem {
    void Fields(FieldVisitor& visit);
    const std::string& Id() const override { return id; }
    const std::string& DisplayName() const override { return displayName; }
    Ref<Sprite> GetIcon() const override;
    Ref<Sprite> GetInactiveIcon() const override;
    Ref<SceneObject> GetPreviewObject() const override;

    std::string id;
    std::string displayName;
    AssetLink icon;
    AssetLink inactiveIcon;
    AssetLink previewObject;
};

class IContentDatabase {
public:
    virtual ~IContentDatabase() = default;
    /// Null for an id that no item has.
    virtual const IContentItem* Get(std::string_view id) const = 0;
};

/// The content items, authored as a settings asset that the start-up queue registers.
class DefaultContentDatabase final : public Asset, public IContentDatabase {
public:
    static InitQueueServiceAttribute InitQueueService();

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    const IContentItem* Get(std::string_view id) const override;
    const std::vector<ContentItem>& Items() const { return items; }

    std::vector<ContentItem> items;
};

/// What a kit screen grants: an amount of the host's currency, or an item of the content database. Screens compare
/// rewards by identity, so they are shared.
class Reward final : public Object {
public:
    /// Null when the pool has nothing for the meta.
    static std::shared_ptr<Reward> CreateFromPool(std::string_view meta, const std::vector<std::string>& fromLists,
                                                  bool skipReserved, bool shouldReserve);
    /// Throws for an id that the content database does not hold.
    static std::shared_ptr<Reward> CreateFromRewardInfo(const RewardInfo& info);
    static std::shared_ptr<Reward> CreateFromContentItem(const IContentItem& item);
    static std::shared_ptr<Reward> CreateCurrencyReward(int amount, Sprite* icon);

    std::string Id;
    RewardType Type = RewardType::Currency;
    int Amount = 0;
    Ref<Sprite> Icon;
    Ref<Sprite> InactiveIcon;
    Ref<SceneObject> PreviewObject;
    std::string DisplayName;
};

}  // namespace Inkvale::UiKit
