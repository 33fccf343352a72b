/*
 * Forwards each fade call of a scene behaviour to one `ImageFader` held by value, so the fade
 * state lives there alone.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "uikit/transitions/ImageFader.h"

namespace Inkvale::UiKit {

/// An overlay that fades like a `TweenTransitionView`, but stands alone.
class FadeComponent final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override {
        Behaviour::Fields(visit);
        fader.Fields(visit);
    }

    bool IsFadedIn() const { return fader.isFadedIn; }
    // Sets only the flag; the image's alpha and its hold on touches stay as they are.
    void SetFadedIn(bool value) { fader.isFadedIn = value; }
    void FadeIn(Callback<> callback = nullptr) { fader.FadeIn(std::move(callback)); }
    void FadeOut(Callback<> callback = nullptr) { fader.FadeOut(std::move(callback)); }

private:
    void Start() override { fader.ReleaseTouches(); }

    ImageFader fader;
};

}  // namespace Inkvale::UiKit
