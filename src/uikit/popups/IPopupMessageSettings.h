#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "uikit/items/IScreenSettings.h"

namespace Inkvale::UiKit {

/// What the message popup is shown with.
class IPopupMessageSettings : public IScreenSettings {
public:
    /// Without one, the popup has a text of its own.
    virtual std::optional<std::string> Message() const = 0;
    virtual Callback<> HideCallback() const = 0;
};

struct PopupMessageSettings final : IPopupMessageSettings {
    std::optional<std::string> Message() const override { return message; }
    Callback<> HideCallback() const override { return hideCallback; }

    std::optional<std::string> message;
    Callback<> hideCallback;
};

}  // namespace Inkvale::UiKit
