#pragma once

#include "core/enums/CurrencyType.h"
#include "engine/assets/Asset.h"
#include "presentation/screens/dialogs/OkPopupType.h"

namespace Inkvale {

/// The texts of the one-button popups.
class DialogPopupSettings final : public Asset {
public:
    struct DialogSettingsContainer {
        void Fields(FieldVisitor& visit);

        OkPopupType dialogPopupType = OkPopupType::None;
        /// Terms, or plain texts.
        std::string headerText;
        std::string contentText;
    };

    /// The popup that says there is too little of a currency, if it has one.
    static std::optional<OkPopupType> TryGetNotEnoughPopupType(CurrencyType currency);

    void Fields(FieldVisitor& visit) override;
    /// Null without a row.
    const DialogSettingsContainer* GetSettings(OkPopupType type) const;

private:
    std::vector<DialogSettingsContainer> dialogSettings;
};

}  // namespace Inkvale
