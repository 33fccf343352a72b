/*
 * Declares the editor's banner and the calculation of its layout, which is static so that it needs
 * neither a component nor a device.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/ads/editor/CustomBannerSettings.h"
#include "platform/IDevice.h"

namespace Inkvale {

class RectTransform;
class UiText;

/// The editor's banner.
class BannerView final : public Component {
public:
    /// In pixels.
    struct Layout {
        Vector2 size{0};
        Vector2 anchor{0};
        Vector2 positionShift{0};
    };

    static Layout LayOut(const CustomBannerSettings& settings, DeviceOrientation orientation);

    void Fields(FieldVisitor& visit) override;
    void Show(const CustomBannerSettings& settings, const std::string& placement);
    void Hide();

private:
    // Show and Hide dereference it directly, so it must be set before either is called.
    Ref<RectTransform> view;
    Ref<UiText> text;
};

}  // namespace Inkvale
