#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Inkvale {
class Camera;
class IAdvertisingManager;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class IScreenSettings;
class IScreenStateEvents;
class UiPopupManager;
class UiScreenManager;

/// The kit's service. A type with a screen template is a screen, and any other a popup.
class IUiManager {
public:
    virtual ~IUiManager() = default;

    virtual IAdvertisingManager* AdvertisingManager() const = 0;
    virtual UiScreenManager* ScreenManager() const = 0;
    virtual UiPopupManager* PopupManager() const = 0;
    virtual Camera* UiCamera() const = 0;

    virtual void Show(std::string_view type, const IScreenSettings* settings = nullptr,
                      IScreenStateEvents* stateEvents = nullptr) = 0;
    virtual void Hide(std::string_view type, Callback<> hideCallback = nullptr,
                      Callback<> hiddenCallback = nullptr) = 0;

    /// `viewIndex` picks one of the fade views.
    virtual void FadeIn(Callback<> callback = nullptr, int viewIndex = 0) = 0;
    virtual void FadeOut(Callback<> callback = nullptr, int viewIndex = 0) = 0;
    virtual void FadeInOut(Callback<> inCallback, Callback<> outCallback = nullptr, int viewIndex = 0) = 0;
    virtual bool IsFadedIn(int viewIndex = 0) const = 0;
};

}  // namespace Inkvale::UiKit
