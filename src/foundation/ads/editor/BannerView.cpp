/*
 * Places the editor's banner where a phone would show it. Show asks the device for its
 * orientation, LayOut turns that and the settings into a size, an anchor and a shift, and the view
 * takes over the result. The helpers depend on nothing but their arguments, so a layout can be
 * calculated without a scene.
 */
#include "foundation/ads/editor/BannerView.h"

#include <cmath>

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

Vector2 BaseSize(const CustomBannerSettings& settings) {
    switch (settings.sizeType) {
        case BannerSizeType::BannerType_320x50: return {320, 50};
        case BannerSizeType::BannerType_300x250: return {300, 250};
        case BannerSizeType::BannerType_728x90: return {728, 90};
        case BannerSizeType::BannerType_160x600: return {160, 600};
        case BannerSizeType::BannerType_Custom: return settings.customBannerSize;
    }
    // Reached just by a value outside the enum; the banner then has no size.
    return {0, 0};
}

Vector2 Anchor(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return {0.5f, 1};
        case BannerPosition::Bottom: return {0.5f, 0};
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomRight: return {1, 0};
        case BannerPosition::BottomLeft: break;
    }
    return {0, 0};
}

/// The way out from under the notch, for a banner on the edge that has it.
Vector2 AwayFromNotch(Vector2 anchor, DeviceOrientation orientation) {
    // The exact comparisons work because Anchor returns the literals 0, 0.5 and 1.
    if (orientation == DeviceOrientation::Portrait && anchor.y == 1) return {0, -1};
    if (orientation == DeviceOrientation::PortraitUpsideDown && anchor.y == 0) return {0, 1};
    if (orientation == DeviceOrientation::LandscapeLeft && anchor.x == 1) return {-1, 0};
    if (orientation == DeviceOrientation::LandscapeRight && anchor.x == 0) return {1, 0};
    return {0, 0};
}

}  // namespace

BannerView::Layout BannerView::LayOut(const CustomBannerSettings& settings, DeviceOrientation orientation) {
    // The density counts in whole steps of 160: IphoneX gives 463 / 160 = 2.89, rounded to 3, so
    // 320x50 becomes 960x150. A custom size is scaled in the same way.
    const Vector2 size = BaseSize(settings) * std::nearbyint(static_cast<float>(settings.CurrentDeviceDPI()) / 160);
    const Vector2 anchor = Anchor(settings.position);
    // Moves the banner inward from its anchor by half its size. For 960x150 at Top in portrait
    // with a notch of 63, the vertical shift is -75 - 63 = -138.
    Vector2 shift = (0.5f - anchor) * size + AwayFromNotch(anchor, orientation) * settings.NotchAreaSize();
    // Applies to the bottom positions in every orientation. For 960x150 at Bottom in portrait with
    // the default area of 44, the shift is 75 + 44 = 119.
    if (anchor.y == 0) shift.y += settings.HomeButtonAreaSize();
    return {size, anchor, shift};
}

void BannerView::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("view", view);
    visit("text", text);
}

void BannerView::Show(const CustomBannerSettings& settings, const std::string& placement) {
    const Layout layout = LayOut(settings, Platform::Device().Orientation());
    view->SetAnchors(layout.anchor, layout.anchor);
    view->SetOffsets(layout.positionShift, layout.positionShift);
    view->SetSize(layout.size);
    text->SetText("BANNER: " + placement);
    view->sceneObject->SetActive(true);
}

void BannerView::Hide() {
    view->sceneObject->SetActive(false);
}

}  // namespace Inkvale
