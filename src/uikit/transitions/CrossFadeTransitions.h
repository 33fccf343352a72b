#pragma once

#include "engine/base/Callback.h"
#include "uikit/transitions/UiItemTransition.h"

namespace Inkvale::UiKit {

/// Fades the canvas group of its object in and out. Without one, both end at once.
class CrossFadeTransitions final : public UiItemTransition {
public:
    void Fields(FieldVisitor& visit) override;
    void PlayShowTransition() override { FadeTo(1.0f, {this, &CrossFadeTransitions::OnShown}); }
    void PlayHideTransition() override { FadeTo(0.0f, {this, &CrossFadeTransitions::OnHidden}); }

private:
    void FadeTo(float alpha, Callback<> onEnd);

    float fadeTime = 0.0f;
    Callback<> pendingEnd;
};

}  // namespace Inkvale::UiKit
