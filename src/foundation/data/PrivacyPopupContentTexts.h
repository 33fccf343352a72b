#pragma once

#include <stdexcept>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "foundation/data/PopupContentTexts.h"

namespace Inkvale {

INKVALE_ENUM(SystemPopupType, None = 0, First = 1, Second = 2);

/// Supplies the texts of the two privacy popups.
class IPrivacyPopupContentTexts {
public:
    virtual ~IPrivacyPopupContentTexts() = default;

    /// Null for None.
    virtual const PopupContentTexts* OfType(SystemPopupType systemPopupType) const = 0;

    Event<> OnSystemPopupsContentTextsChanged;
};

/// The texts of the two privacy popups, each given by a property of its own.
class PrivacyPopupContentTexts : public IPrivacyPopupContentTexts {
public:
    virtual const PopupContentTexts& FirstSystemPopupContentTexts() const = 0;
    virtual const PopupContentTexts& SecondSystemPopupContentTexts() const = 0;

    const PopupContentTexts* OfType(SystemPopupType systemPopupType) const override {
        switch (systemPopupType) {
            case SystemPopupType::None: return nullptr;
            case SystemPopupType::First: return &FirstSystemPopupContentTexts();
            case SystemPopupType::Second: return &SecondSystemPopupContentTexts();
        }
        throw std::out_of_range(fmt::format("systemPopupType: {}", systemPopupType));
    }
};

}  // namespace Inkvale
