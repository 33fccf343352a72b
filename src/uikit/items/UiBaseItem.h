#pragma once

#include "engine/base/Fields.h"
#include "uikit/items/UiItem.h"

namespace Inkvale::UiKit {

/// An item that is registered under a definition of the kind `TItem`.
template <class TItem>
class UiBaseItem : public UiItem {
public:
    using Definition = TItem;

    void Fields(FieldVisitor& visit) override {
        UiItem::Fields(visit);
        visit("itemType", itemType.type);
    }

    const TItem& ItemType() const { return itemType; }

private:
    TItem itemType;
};

}  // namespace Inkvale::UiKit
