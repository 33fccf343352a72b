#pragma once

#include "uikit/items/ItemDefinition.h"

namespace Inkvale::UiKit {

/// The type strings of the kit's popups. A game may derive from it to add its own.
struct UiPopupType {
    using PopupDefinition = ItemDefinition<UiPopupType>;

    static constexpr auto Common = "Common";
    static constexpr auto RateUs = "RateUs";
    static constexpr auto NoInternet = "NoInternet";
    static constexpr auto Settings = "Settings";
    static constexpr auto Message = "Message";
    static constexpr auto Unlock = "Unlock";
    static constexpr auto NewItemUnlock = "NewItemUnlock";
    static constexpr auto RewardTickets = "RewardTickets";
};

}  // namespace Inkvale::UiKit
