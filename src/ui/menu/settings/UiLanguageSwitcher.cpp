/*
 * Keeps the option list in step with the languages that Localization knows and applies the one
 * selected. On enabling, the list is repaired first and the current language is then looked up in
 * it, because the repair can move options to other indices.
 */
#include "ui/menu/settings/UiLanguageSwitcher.h"

#include <string>

#include "core/settings/FindRow.h"
#include "core/utils/CommonUtility.h"
#include "engine/text/Localization.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void UiLanguageSwitcher::OnEnable() {
    UiOptionSwitcher::OnEnable();
    ValidateAndFixData();
    SetCurrentSelected();
}

void UiLanguageSwitcher::ApplyContentChanges() {
    // Guards against an empty list, where the default index 0 points at nothing.
    if (!CommonUtility::IsIndexCorrect(uiOptionSwitcherData, selected)) return;

    const std::string& language = uiOptionSwitcherData[selected].optionName;
    if (Localization::HasLanguage(language)) return Localization::SetCurrentLanguage(language);
    CustomDebug::LogFormat("<b>{0}</b> does not exist among the languages", language);
}

// Authored options en, xx, de with the languages de, en, fr become en, de, fr: xx is erased, the
// authored order stays, and fr goes to the end.
void UiLanguageSwitcher::ValidateAndFixData() {
    std::erase_if(uiOptionSwitcherData,
                  [](const UiOptionSwitcherData& option) { return !Localization::HasLanguage(option.optionName); });
    for (const std::string& language : Localization::Languages()) {
        if (!FindRow(uiOptionSwitcherData, &UiOptionSwitcherData::optionName, language))
            uiOptionSwitcherData.push_back({language});
    }
}

void UiLanguageSwitcher::SetCurrentSelected() {
    const auto* current =
        FindRow(uiOptionSwitcherData, &UiOptionSwitcherData::optionName, Localization::CurrentLanguage());
    // Without an option for the current language the first one is only marked: the language stays as it is.
    if (current == nullptr) {
        selected = 0;
        return;
    }
    // The pointer's distance from the start of the vector is the index. SetSelected then also sets
    // the current language again, to the value it already has.
    SetSelected(static_cast<int>(current - uiOptionSwitcherData.data()));
}

}  // namespace Inkvale
