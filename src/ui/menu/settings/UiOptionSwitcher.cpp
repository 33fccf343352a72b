/*
 * Turns clicks on the two buttons into a selected index and hands each change to the subclass
 * through ApplyContentChanges.
 */
#include "ui/menu/settings/UiOptionSwitcher.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

void UiOptionSwitcherData::Fields(FieldVisitor& visit) {
    visit("optionName", optionName);
}

void UiOptionSwitcher::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("uiOptionSwitcherData", uiOptionSwitcherData);
    visit("buttonSelectPrev", buttonSelectPrev);
    visit("buttonSelectNext", buttonSelectNext);
}

void UiOptionSwitcher::SetSelected(int index) {
    selected = index;
    ApplyContentChanges();
}

void UiOptionSwitcher::SwitchTo(int target) {
    const int last = static_cast<int>(uiOptionSwitcherData.size()) - 1;
    // With three options last is 2, so a target of -1 gives 2 and a target of 3 gives 0. With one
    // option both buttons select 0 again, and ApplyContentChanges still runs.
    if (last >= 0) SetSelected(target < 0 ? last : target > last ? 0 : target);
}

void UiOptionSwitcher::OnEnable() {
    buttonSelectPrev->OnClick.Add(this, &UiOptionSwitcher::SwitchPrev);
    buttonSelectNext->OnClick.Add(this, &UiOptionSwitcher::SwitchNext);
}

void UiOptionSwitcher::OnDisable() {
    buttonSelectPrev->OnClick.RemoveAll(this);
    buttonSelectNext->OnClick.RemoveAll(this);
}

}  // namespace Inkvale
