#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "uikit/rewards/Reward.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale {
class FieldVisitor;
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// A wheel's win from the start of the spin that wins it until its unlock popup hides, kept in the store so that a
/// game closed or killed in between grants it exactly once and shows it once more. An item is the player's as its spin
/// begins, marked received in the pool; coins are held until the popup grants them, or the next start does. Nothing
/// here commits the store but forgetting.
struct RouletteHeldWin {
    /// A currency win's amount, from the start of its spin until its popup has granted it.
    static constexpr auto HeldCurrencyKey = "roulette_held_currency";
    /// The win itself, until its popup has hidden: the item's content id, or the amount.
    static constexpr auto UnseenWinKey = "roulette_unseen_win";

    /// What the unseen win's record holds.
    struct UnseenWinRecord {
        void Fields(FieldVisitor& visit);
        std::string id;
        int amount = 0;
    };

    /// The unlock popup that shows a win, and runs `onHidden` as it hides.
    static PopupUnlockSettings PopupOf(const Reward& won, Callback<> onHidden);

    /// Keeps the win of a spin that starts; commits nothing, as it joins the commit of the spin.
    static void Hold(const Reward& won);
    /// Forgets the win whose popup has granted it, after the grant: a game killed in between shows it again and grants
    /// nothing.
    static void Release(const Reward& won);
    /// At a start, grants by `grant` the coins of a win whose popup a game closed or killed before it hid, and forgets
    /// them, which commits the grant with it.
    static void GrantHeldCurrency(const std::function<void(int amount)>& grant);
    /// Shows the unseen win once more in its popup, which forgets it as it hides. It has been granted already: an item
    /// as its spin began, and coins at the start. False when there is none to show.
    static bool ShowUnseenWin(Sprite* coinIcon);

private:
    /// Null for an item that the content database no longer holds.
    static std::shared_ptr<Reward> UnseenWin(Sprite* coinIcon);
    static void ForgetHeldCurrency();
    static void ForgetUnseenWin();
};

}  // namespace Inkvale::UiKit
