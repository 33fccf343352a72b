/*
 * Raises the lower edges of the listed rectangles on BannerHelper's shown event and lowers them on
 * its hidden event. The applied distance doubles as the mark that they are lifted, so repeated
 * events move nothing twice.
 */
#include "ads/banner/BannerMover.h"

#include "ads/banner/BannerHelper.h"
#include "engine/base/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale {

void BannerMover::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("movable", movable);
}

void BannerMover::OnShowBanner() {
    if (appliedLift) return;
    appliedLift = BannerHelper::BannerHeight();
    MoveLowerEdges(*appliedLift);
}

void BannerMover::OnHideBanner() {
    if (!appliedLift) return;
    // The stored distance is undone, not the current height: after a lift of 150, a banner now
    // measured at 172.5 still lowers the edges by 150.
    const float lift = *appliedLift;
    appliedLift.reset();
    MoveLowerEdges(-lift);
}

void BannerMover::OnEnable() {
    BannerHelper::OnBannerShown.Add(this, &BannerMover::OnShowBanner);
    BannerHelper::OnBannerHidden.Add(this, &BannerMover::OnHideBanner);
    // Catches up with a change missed while disabled, since disabling leaves a lift in place.
    BannerHelper::BannerIsShown() ? OnShowBanner() : OnHideBanner();
}

void BannerMover::OnDisable() {
    BannerHelper::OnBannerShown.RemoveAll(this);
    BannerHelper::OnBannerHidden.RemoveAll(this);
}

void BannerMover::MoveLowerEdges(float distance) {
    for (const Ref<RectTransform>& rect : movable) rect->SetOffsetMin(rect->OffsetMin() + Vector2(0.0f, distance));
}

}  // namespace Inkvale
