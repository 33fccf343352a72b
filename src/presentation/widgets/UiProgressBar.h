#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Image;

/// Fills an image to show a value between two bounds, and moves the fill smoothly.
class UiProgressBar : public Behaviour, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override {}
    void Deinitialize() override;

    void SetBounds(float bottom, float top);
    /// Jumps to `from` and moves on to `to`.
    void UpdateProgress(float from, float to);
    void UpdateProgress(float value) { UpdateProgress(currentValue, value); }

protected:
    /// Moves the fill from where it is; `onValueChanged` hears each fill amount.
    virtual void OnUpdateProgress(float from, float to, Callback<float> onValueChanged);
    /// Divides by the top bound and not by the span, so it suits a bottom bound of 0.
    float Normalize(float value) const;

    Ref<Image> fillAreaImage;
    FactorAnimation progressBarFillAnimation;
    float bottomBound = 0.0f;
    float topBound = 0.0f;
    /// The last value that it was sent to.
    float currentValue = 0.0f;
};

}  // namespace Inkvale
