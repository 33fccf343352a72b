/*
 * Shows the splash picture over a backdrop, slowly scales it, and fades everything out when
 * start-up is done. Show resets the three images and starts the tweens; Hide starts the fade-out,
 * whose end, or Hide itself when there is no fade, leads to OnComplete. The tweens carry this
 * object as their id, so one Kill call stops them all.
 */
#include "uikit/loader/LoaderScreen.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Inkvale::UiKit {

namespace {

void SetPreferredSize(LayoutElement& element, Vector2 size) {
    element.preferredWidth = size.x;
    element.preferredHeight = size.y;
}

}  // namespace

void LoaderScreen::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("loaderImage", loaderImage);
    visit("backImage", backImage);
    visit("spinner", spinner);
    visit("fadeInDuration", fadeInDuration);
    visit("fadeOutDuration", fadeOutDuration);
    visit("fadeCurve", fadeCurve);
    visit("loaderLayoutElement", loaderLayoutElement);
    visit("backLayoutElement", backLayoutElement);
    visit("scaleMultiplier", scaleMultiplier);
    visit("scaleDuration", scaleDuration);
    visit("hideSpinner", hideSpinner);
    visit("destroyOnHide", destroyOnHide);
}

void LoaderScreen::Show() {
    isShown = true;
    Tweens::Kill(this);
    // The first show finds them as the template made them, and a fade-out leaves them transparent.
    if (!authoredAlphas) authoredAlphas = {backImage->color.a, loaderImage->color.a, spinner->color.a};
    // Images and authoredAlphas share one order: back, splash, spinner. Changing it in one place
    // would give an image another's alpha.
    for (std::size_t i = 0; i < Images().size(); ++i) {
        Images()[i]->SetAlpha((*authoredAlphas)[i]);
        Images()[i]->sceneObject->SetActive(Images()[i] != spinner || !hideSpinner);
    }
    loaderImage->sprite = splashHelper.LoadSplash();
    // Without a splash the element keeps the size it has; the back is sized to the screen either
    // way.
    if (loaderImage->sprite) SetPreferredSize(*loaderLayoutElement, splashHelper.SplashSize());
    SetPreferredSize(*backLayoutElement, Screen::Size());

    Tweens::Scale(loaderImage->transform, scaleMultiplier, scaleDuration).SetId(this);
    if (fadeInDuration > 0.0f) showSequence = CreateShowSequence();
}

void LoaderScreen::Hide() {
    if (!std::exchange(isShown, false)) return;
    if (fadeOutDuration <= 0.0f) return OnComplete();
    // Stopped so that a fade-in still running does not work against the fade-out on the same
    // alphas. The scaling goes on until OnComplete.
    showSequence.Kill();
    Fade(backImage, 0.0f, fadeOutDuration);
    if (!hideSpinner) Fade(spinner, 0.0f, fadeOutDuration);
    // The fades share one duration, so the splash's end stands for them all.
    Fade(loaderImage, 0.0f, fadeOutDuration).OnComplete({this, &LoaderScreen::OnComplete});
}

void LoaderScreen::OnDestroy() {
    splashHelper.UnloadSplash(loaderImage ? loaderImage->sprite : nullptr);
}

// The back is left out and keeps its alpha, so it covers the screen at once while the splash and
// the spinner fade in over it.
Sequence LoaderScreen::CreateShowSequence() {
    Sequence sequence = Tweens::NewSequence().SetId(this);
    for (Image* image : {loaderImage.Get(), hideSpinner ? nullptr : spinner.Get()}) {
        if (image == nullptr) continue;
        image->SetAlpha(0.0f);
        sequence.Join(Fade(image, 1.0f, fadeInDuration));
    }
    return sequence;
}

Tween LoaderScreen::Fade(Image* image, float alpha, float duration) const {
    return Tweens::Fade(image, alpha, duration).SetEase(fadeCurve).SetId(this);
}

void LoaderScreen::OnComplete() {
    Tweens::Kill(this);
    for (Image* image : Images()) image->sceneObject->SetActive(false);
    // Raised before the object is destroyed, so listeners still find it.
    OnLoaderHide.Raise();
    if (destroyOnHide) Destroy(sceneObject);
}

}  // namespace Inkvale::UiKit
