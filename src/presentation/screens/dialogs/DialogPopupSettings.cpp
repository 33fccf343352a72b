/*
 * Turns a currency into the popup that reports its shortage, and a popup type into the texts to
 * show. The two lookups are independent: the first is a fixed mapping that needs no asset, while
 * the second searches the rows of this one.
 */
#include "presentation/screens/dialogs/DialogPopupSettings.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void DialogPopupSettings::DialogSettingsContainer::Fields(FieldVisitor& visit) {
    visit("dialogPopupType", dialogPopupType);
    visit("headerText", headerText);
    visit("contentText", contentText);
}

std::optional<OkPopupType> DialogPopupSettings::TryGetNotEnoughPopupType(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Simple: return OkPopupType::NotEnoughCurrency;
        case CurrencyType::Premium: return OkPopupType::NotEnoughGems;
        case CurrencyType::MansionHammers: return OkPopupType::NotEnoughHammers;
        default: break;
    }
    // Any currency without a case above ends here and gives an empty result, so callers must check
    // it before use.
    CustomDebug::LogFormat("No  not enough currency popup implementation found for currency type = {0}", currency);
    return std::nullopt;
}

void DialogPopupSettings::Fields(FieldVisitor& visit) {
    visit("dialogSettings", dialogSettings);
}

const DialogPopupSettings::DialogSettingsContainer* DialogPopupSettings::GetSettings(OkPopupType type) const {
    // If two rows share a type, the first one wins. The result points into the vector, so it is
    // valid only while the rows stay unchanged.
    const auto found = std::ranges::find(dialogSettings, type, &DialogSettingsContainer::dialogPopupType);
    return found != dialogSettings.end() ? &*found : nullptr;
}

}  // namespace Inkvale
