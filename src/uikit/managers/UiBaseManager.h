#pragma once

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale::UiKit {

/// What the managers of screens and of popups share: the templates by type, and one reusable instance of each.
template <class TBaseItem>
class UiBaseManager : public Behaviour {
public:
    using Definition = typename TBaseItem::Definition;
    /// By type string.
    using Items = OrderedMap<std::string, Ref<TBaseItem>>;

    void Fields(FieldVisitor& visit) override {
        Behaviour::Fields(visit);
        visit("sortingOrder", sortingOrder);
        visit("sortingLayerName", sortingLayerName);
        visit("activeItemsRoot", activeItemsRoot);
        visit("usedItemsRoot", usedItemsRoot);
        visit("poolItems", poolItems);
        visit("itemsTemplates", itemsTemplates);
    }

    void Initialize(Camera* camera) { uiCamera = camera; }

    bool IsAnyItemsShown() const { return activeItem != nullptr; }
    Ref<TBaseItem> ActiveItem() const { return activeItem; }
    void SetActiveItem(TBaseItem* item) { activeItem = item; }
    int SortingOrder() const { return sortingOrder; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    Transform* ActiveItemsRoot() const { return activeItemsRoot; }
    Transform* UsedItemsRoot() const { return usedItemsRoot; }
    Camera* UiCamera() const { return uiCamera; }
    const Items& ItemsTemplates() const { return itemsTemplates; }
    const Items& UsedItems() const { return usedItems; }

    bool ContainsItem(const Definition& type) const { return itemsTemplates.Contains(type.type); }

    /// The pooled instance, or a new one; null, with a warning, for a type without a template.
    Ref<TBaseItem> ItemByType(const Definition& type) {
        if (const Ref<TBaseItem> pooled = usedItems.GetOr(type.type)) {
            pooled->transform->SetParent(activeItemsRoot);
            return pooled;
        }
        const Ref<TBaseItem> original = itemsTemplates.GetOr(type.type);
        if (!original) {
            CustomDebug::LogWarningFormat("The template of type {0} is not set in {1}", type.type, Name());
            return nullptr;
        }
        const Ref<TBaseItem> item = Instantiate(original, activeItemsRoot);
        if (poolItems) usedItems[type.type] = item;
        return item;
    }

protected:
    /// A pooled item that is wanted again must end its hide first, or that end would deactivate it.
    void FinishHideOf(const Definition& type) {
        if (const Ref<TBaseItem> pooled = usedItems.GetOr(type.type)) pooled->FinishHide();
    }

    void Activate(TBaseItem& item, int order) {
        activeItem = &item;
        item.SetSortingOrder(order);
        item.SetSortingLayerName(sortingLayerName);
    }

    void DestroyUnlessPooled(TBaseItem& item) const {
        if (!poolItems) Destroy(item.sceneObject);
    }

private:
    int sortingOrder = 0;
    std::string sortingLayerName;
    Ref<Transform> activeItemsRoot;
    Ref<Transform> usedItemsRoot;
    Ref<TBaseItem> activeItem;
    Ref<Camera> uiCamera;
    bool poolItems = true;
    Items itemsTemplates;
    Items usedItems;
};

}  // namespace Inkvale::UiKit
