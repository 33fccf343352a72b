#pragma once

#include <string>
#include <vector>

#include "core/shop/IContentOpen.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class IPlayerStatisticService;

/// Keeps which skins of one kind the player owns. The starter items are always among them.
template <class T>
class IngameItemsShop : public Object, public IContentOpen {
public:
    bool IsBought(T type) const { return std::ranges::find(boughtItems, type) != boughtItems.end(); }
    /// In the order in which they were opened.
    const std::vector<T>& BoughtItems() const { return boughtItems; }
    /// In the Simple currency.
    virtual float GetItemPrice(T type) const = 0;

    /// Grants the item. With an unlock kind, analytics hears of it.
    void Open(T type, std::string_view unlockType = {});
    /// Nothing happens when the player cannot pay.
    void Buy(T type);
    void OpenAll();
    void SaveData() const;

    Event<T> OnOpened;

protected:
    IngameItemsShop(std::string savedKey, IPlayerStatisticService* playerStatistic,
                    const std::vector<T>& initialBoughtSkins);

private:
    std::string savedKey;
    Ref<IPlayerStatisticService> playerStatistic;
    std::vector<T> boughtItems;
};

}  // namespace Inkvale
