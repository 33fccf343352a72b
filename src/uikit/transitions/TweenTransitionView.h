/*
 * Adapts `ImageFader` to the `AbstractTransitionView` interface: the fades pass straight to the
 * one fader, whose flag also answers `IsFadedIn`.
 */
#pragma once

#include "uikit/transitions/AbstractTransitionView.h"
#include "uikit/transitions/ImageFader.h"

namespace Inkvale::UiKit {

/// A fade view that tweens the alpha of an image.
class TweenTransitionView final : public AbstractTransitionView {
public:
    void Fields(FieldVisitor& visit) override {
        AbstractTransitionView::Fields(visit);
        fader.Fields(visit);
    }

    bool IsFadedIn() const override { return fader.isFadedIn; }
    // Lets touches through before the first fade; each fade catches them again while it runs.
    void Initialize() override { fader.ReleaseTouches(); }
    void FadeIn(Callback<> callback) override { fader.FadeIn(std::move(callback)); }
    void FadeOut(Callback<> callback) override { fader.FadeOut(std::move(callback)); }

private:
    ImageFader fader;
};

}  // namespace Inkvale::UiKit
