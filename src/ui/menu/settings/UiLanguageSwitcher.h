#pragma once

#include "ui/menu/settings/UiOptionSwitcher.h"

namespace Inkvale {

/// Steps through the game's languages. Authored options only fix the order: unknown ones go, and missing ones are
/// added.
class UiLanguageSwitcher final : public UiOptionSwitcher {
private:
    void OnEnable() override;
    void ApplyContentChanges() override;

    void ValidateAndFixData();
    void SetCurrentSelected();
};

}  // namespace Inkvale
