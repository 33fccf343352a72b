/*
 * Keeps a won reward in the preference store under two independent keys: one holds a currency
 * amount still to be granted, the other a record of a win whose popup has not been closed. Hold
 * writes them and Release clears them; what remains is paid by GrantHeldCurrency and shown again
 * by ShowUnseenWin.
 */
#include "uikit/screens/RouletteHeldWin.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "uikit/items/UiItem.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"

namespace Inkvale::UiKit {

void RouletteHeldWin::UnseenWinRecord::Fields(FieldVisitor& visit) {
    visit("id", id);
    visit("amount", amount);
}

PopupUnlockSettings RouletteHeldWin::PopupOf(const Reward& won, Callback<> onHidden) {
    PopupUnlockSettings unlock;
    unlock.rewardAmount = won.Amount;
    unlock.rewardObject = won.PreviewObject;
    // The icon is only a fallback for a reward without a preview object.
    if (!won.PreviewObject) unlock.rewardSprite = won.Icon;
    unlock.onScreenHide = std::move(onHidden);
    return unlock;
}

// A currency win of 50 stores 50 as held and a record with no id and amount 50; a content win
// stores its id and leaves the held amount alone. Unlike the Forget methods, this makes no Commit
// call.
void RouletteHeldWin::Hold(const Reward& won) {
    if (won.Type != RewardType::Content) CustomPreferenceStore::SetInt(HeldCurrencyKey, won.Amount);
    UnseenWinRecord record;
    if (won.Type == RewardType::Content) record.id = won.Id;
    record.amount = won.Amount;
    CustomPreferenceStore::SetObjectValue(UnseenWinKey, record);
}

void RouletteHeldWin::Release(const Reward& won) {
    if (won.Type == RewardType::Currency) ForgetHeldCurrency();
    ForgetUnseenWin();
}

void RouletteHeldWin::GrantHeldCurrency(const std::function<void(int amount)>& grant) {
    // A missing key reads as 0. Zero or less grants nothing, but a stored key is still removed.
    if (const int held = CustomPreferenceStore::GetInt(HeldCurrencyKey, 0); held > 0) grant(held);
    ForgetHeldCurrency();
}

bool RouletteHeldWin::ShowUnseenWin(Sprite* coinIcon) {
    const std::shared_ptr<Reward> won = UnseenWin(coinIcon);
    const Ref<IUiManager> ui = UiItem::UiManager();
    if (!won || !ui) {
        // Nothing that a later start could show better.
        if (!won) ForgetUnseenWin();
        return false;
    }
    // The record goes when the popup hides, not when it opens, so a run that ends in between
    // leaves the win to be shown again.
    const PopupUnlockSettings unlock = PopupOf(*won, [] { ForgetUnseenWin(); });
    ui->Show(UiPopupType::Unlock, &unlock);
    return true;
}

std::shared_ptr<Reward> RouletteHeldWin::UnseenWin(Sprite* coinIcon) {
    if (!CustomPreferenceStore::HasKey(UnseenWinKey)) return nullptr;
    UnseenWinRecord record;
    try {
        record = CustomPreferenceStore::GetObjectValue<UnseenWinRecord>(UnseenWinKey);
    } catch (const std::exception& error) {
        CustomDebug::LogWarningFormat("[Roulette] {} is unreadable, so no win is shown again: {}", UnseenWinKey,
                                      error.what());
        return nullptr;
    }
    // No id marks a currency win. A content id that the database does not find gives null, on
    // which ShowUnseenWin drops the record.
    if (record.id.empty()) return Reward::CreateCurrencyReward(record.amount, coinIcon);
    const Ref<IContentDatabase> database = Services::GetService<IContentDatabase>();
    const IContentItem* item = database ? database->Get(record.id) : nullptr;
    return item != nullptr ? Reward::CreateFromContentItem(*item) : nullptr;
}

void RouletteHeldWin::ForgetHeldCurrency() {
    if (!CustomPreferenceStore::HasKey(HeldCurrencyKey)) return;
    // With the grant that the caller has just made.
    CustomPreferenceStore::DeleteKey(HeldCurrencyKey);
    CustomPreferenceStore::Commit();
}

void RouletteHeldWin::ForgetUnseenWin() {
    // With nothing stored, the commit is skipped too.
    if (!CustomPreferenceStore::HasKey(UnseenWinKey)) return;
    CustomPreferenceStore::DeleteKey(UnseenWinKey);
    CustomPreferenceStore::Commit();
}

}  // namespace Inkvale::UiKit
