#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Inkvale {
class Image;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// Fades an overlay image, which catches touches only while it does. A new fade completes the running one first.
class ImageFader final : public Object {
public:
    void Fields(FieldVisitor& visit) override;

    void FadeIn(Callback<> callback);
    void FadeOut(Callback<> callback);
    void ReleaseTouches();

    bool isFadedIn = false;

private:
    void DoFade(float value, const Curve& curve, Callback<> callback);

    Ref<Image> image;
    Curve fadeInCurve;
    Curve fadeOutCurve;
    float duration = 0.0f;
};

}  // namespace Inkvale::UiKit
