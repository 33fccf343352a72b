/*
 * Turns the advertising manager's show and hide events into a strip of the banner's height and
 * into events for other components. Whether the banner is up and how high it is are kept
 * class-wide, so a newly enabled helper starts from what an earlier one left.
 */
#include "ads/banner/BannerHelper.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ads/manager/BaseAdvertisingManager.h"
#include "platform/IDevice.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

struct State {
    bool isShown = false;
    float height = 150.0f;
};

float MeasureBanner() {
    // A banner is given in points, of which an inch has 160.
    const float points = Platform::Device().Facts().isTablet ? 90.0f : 50.0f;
    const Vector2 screen = Screen::Size();
    const float unitsPerPixel = screen.y / screen.x <= 1.7777778f ? 2208.0f / screen.y : 1242.0f / screen.x;
    return Screen::Dpi() * (unitsPerPixel * points) / 160.0f;
}

}  // namespace

bool BannerHelper::BannerIsShown() {
    return ClassWide<State>().isShown;
}

float BannerHelper::BannerHeight() {
    return ClassWide<State>().height;
}

void BannerHelper::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("bannerBg", bannerBg);
}

void BannerHelper::OnShowBanner() {
    // Set before the event is raised, so that a listener asking BannerIsShown already gets the new
    // answer.
    ClassWide<State>().isShown = true;
    bannerBg->sceneObject->SetActive(true);
    OnBannerShown.Raise();
}

void BannerHelper::OnHideBanner() {
    ClassWide<State>().isShown = false;
    bannerBg->sceneObject->SetActive(false);
    OnBannerHidden.Raise();
}

void BannerHelper::OnDisable() {
    BaseAdvertisingManager::OnShowBanner.Remove(this, &BannerHelper::OnShowBanner);
    BaseAdvertisingManager::OnHideBanner.Remove(this, &BannerHelper::OnHideBanner);
}

void BannerHelper::OnEnable() {
    BaseAdvertisingManager::OnShowBanner.Add(this, &BannerHelper::OnShowBanner);
    BaseAdvertisingManager::OnHideBanner.Add(this, &BannerHelper::OnHideBanner);
    // Must come before the strip is sized, because BannerHeight returns this stored value.
    ClassWide<State>().height = MeasureBanner();
    bannerBg->SetSize(Axis::Vertical, BannerHeight());
    bannerBg->sceneObject->SetActive(BannerIsShown());
}

}  // namespace Inkvale
