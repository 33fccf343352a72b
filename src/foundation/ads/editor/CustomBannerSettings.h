/*
 * Describes the editor's banner and the simulated phone: size, position, screen density and the
 * areas to keep clear. BannerView reads the areas through accessors that give 0 for an area that
 * is switched off, so the layout can add them without a check.
 */
#pragma once

#include "engine/base/Math.h"
#include "foundation/ads/editor/AdModuleSettings.h"

namespace Inkvale {

INKVALE_ENUM(BannerSizeType, BannerType_320x50 = 0, BannerType_300x250 = 1, BannerType_728x90 = 2,
             BannerType_160x600 = 3, BannerType_Custom = 4);
INKVALE_ENUM(BannerPosition, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5);
// Except for None and Custom, the number is itself the density that CurrentDeviceDPI returns.
INKVALE_ENUM(DeviceDPI, None = 0, Iphone5 = 326, Iphone7Plus = 401, IphoneX = 463, IphoneXr = 324, IphoneXsMax = 456,
             SamsungS8 = 568, XiaomiRN5 = 403, Custom = 465);

/// The editor's banner, and the phone that it pretends to be on.
struct CustomBannerSettings final : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::Banner; }
    void Fields(FieldVisitor& visit);

    float NotchAreaSize() const { return useNotchArea ? notchAreaSize : 0; }
    float HomeButtonAreaSize() const { return useHomeButtonArea ? homeButtonAreaSize : 0; }
    int CurrentDeviceDPI() const;

    BannerSizeType sizeType = BannerSizeType::BannerType_320x50;
    BannerPosition position = BannerPosition::Bottom;
    // Read just for BannerType_Custom; left at 0 it gives a banner without a size.
    Vector2 customBannerSize{0};
    bool useNotchArea = true;
    float notchAreaSize = 63;
    bool useHomeButtonArea = true;
    float homeButtonAreaSize = 44;
    DeviceDPI currentDeviceDPI = DeviceDPI::IphoneX;
    int customDeviceDPI = 0;
};

}  // namespace Inkvale
