/*
 * Keeps a ring's fill and the marks at its end in step with a stored charge. Initialize sets the
 * bounds, shows the charge and places the marks; later updates pass through OnUpdateProgress,
 * which hooks RefreshBarEnd to the value changes. The charge is read through the virtual
 * StoredCharge, so a subclass can show another one.
 */
#include "pets/ui/UiPetsChargeIngameProgressBar.h"

#include "core/services/GameServices.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"

namespace Inkvale {

void UiPetsChargeIngameProgressBar::Fields(FieldVisitor& visit) {
    UiProgressBar::Fields(visit);
    visit("barEndRectTransforms", barEndRectTransforms);
    visit("barEndImageRectMultiplier", barEndImageRectMultiplier);
}

void UiPetsChargeIngameProgressBar::Initialize() {
    SetBounds(PetsChargeController::MinChargePoints,
              GameServices::Instance()->PetsService()->ChargeController()->MaxChargePoints());
    // The same start and end leave no distance to animate. Without a fill image this is skipped,
    // and RefreshBarEnd then logs and deinitializes the bar.
    if (fillAreaImage) UpdateProgress(StoredCharge(), StoredCharge());
    RefreshBarEnd();
}

float UiPetsChargeIngameProgressBar::StoredCharge() const {
    return GameServices::Instance()->PetsService()->ChargeController()->CurrentChargePointsCount();
}

void UiPetsChargeIngameProgressBar::OnUpdateProgress(float from, float to, Callback<float> onValueChanged) {
    onValueChanged += {this, &UiPetsChargeIngameProgressBar::RefreshBarEnd};
    UiProgressBar::OnUpdateProgress(from, to, onValueChanged);
    RefreshBarEnd();
}

void UiPetsChargeIngameProgressBar::RefreshBarEnd() {
    if (!fillAreaImage) {
        CustomDebug::LogFormat("There must be NullReferenceException. Preventing exception in {0}.", Name());
        return Deinitialize();
    }

    const float fill = fillAreaImage->fillAmount;
    const RectTransform& image = fillAreaImage->GetRectTransform();
    const Rect track = Rect::FromCenter(image.GetRect().Center(), image.GetRect().Size() * barEndImageRectMultiplier);
    // The fill is a share of a full turn from straight up: 0.25 gives 90 degrees, which points
    // left, as the ring fills anticlockwise.
    const Vector3 direction(Rotated({0, 1}, Clamp01(fill) * 360), 0);
    const auto end = CommonUtility::LineRectIntersectionByDirection({image.AnchoredPosition(), 0}, direction, track);
    for (RectTransform* mark : barEndRectTransforms) {
        if (end) mark->SetAnchoredPosition(*end);
        // At 0 and 1 the fill's start and end coincide, so the marks are hidden. They are hidden
        // too, and keep their old position, when the ray does not meet the track.
        mark->sceneObject->SetActive(end && !Approximately(fill, 0) && !Approximately(fill, 1));
    }
}

}  // namespace Inkvale
