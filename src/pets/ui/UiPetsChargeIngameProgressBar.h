#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "presentation/widgets/UiProgressBar.h"

namespace Inkvale {

class RectTransform;

/// A ring that shows the charge of the current pet, filled anticlockwise from the top, with marks that ride on the
/// end of the fill. Its owner moves it.
class UiPetsChargeIngameProgressBar : public UiProgressBar {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;

protected:
    virtual float StoredCharge() const;
    void OnUpdateProgress(float from, float to, Callback<float> onValueChanged) override;

private:
    void RefreshBarEnd();

    std::vector<Ref<RectTransform>> barEndRectTransforms;
    /// The marks run along the fill's rectangle, scaled by this.
    float barEndImageRectMultiplier = 1;
};

}  // namespace Inkvale
