#pragma once

#include <array>
#include <optional>

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Sequence.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "foundation/native/splash/SplashHelper.h"

namespace Inkvale {
class Image;
class LayoutElement;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// Covers the screen with the splash picture from the first frame until start-up is done. Its canvas counts in pixels.
class LoaderScreen final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void Show();
    /// Only the first call after a `Show` counts.
    void Hide();

    /// Raised when the fade-out has ended, or inside `Hide` when there is none.
    Event<> OnLoaderHide;

private:
    void OnDestroy() override;
    std::array<Image*, 3> Images() const { return {backImage, loaderImage, spinner}; }
    Sequence CreateShowSequence();
    Tween Fade(Image* image, float alpha, float duration) const;
    void OnComplete();

    Ref<Image> loaderImage;
    Ref<Image> backImage;
    Ref<Image> spinner;
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    Curve fadeCurve;
    Ref<LayoutElement> loaderLayoutElement;
    Ref<LayoutElement> backLayoutElement;
    float scaleMultiplier = 1.5f;
    float scaleDuration = 10.0f;
    bool hideSpinner = false;
    bool destroyOnHide = false;

    SplashHelper splashHelper;
    Sequence showSequence;
    bool isShown = false;
    /// Of the back, the splash and the spinner, as in the template.
    std::optional<std::array<float, 3>> authoredAlphas;
};

}  // namespace Inkvale::UiKit
