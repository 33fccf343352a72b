#pragma once

#include "core/screen/AnimationKeys.h"
#include "presentation/views/AnimatorView.h"

namespace Inkvale {

/// The cover behind which one scene is swapped for the next. Its order is authored, above every screen.
class TransitionView final : public AnimatorView {
public:
    ViewType Type() const override { return ViewType::TransitionView; }
    void SetVisualOrderSettings() override {}
    void ResetVisualOrderSettings() override {}

private:
    std::string_view ShowKey() const override { return AnimationKeys::Screen::Show; }
    std::string_view HideKey() const override { return AnimationKeys::Screen::Hide; }
    void InitPosition() override { transform->SetLocalScale(1.0f); }
};

}  // namespace Inkvale
