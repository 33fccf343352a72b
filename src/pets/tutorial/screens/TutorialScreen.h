#pragma once

#include "core/tutorial/ITutorialScreen.h"
#include "engine/base/OrderedMap.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class SkeletonGraphic;
class TutorialButton;

/// Explains a game mode with a looping animation, before its first level.
class TutorialScreen final : public AnimatorScreen, public ITutorialScreen {
public:
    using AnimatorScreen::Initialize;
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::Tutorial; }

    /// Follows `Show`. The callback runs when the button has hidden the screen.
    void Initialize(TutorialType type, Callback<> callback) override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    void Show() override;

private:
    static constexpr int AnimationIndex = 0;

    void NextButton_OnClick() { Hide(nextButtonPressedCallback); }

    Ref<Button> nextButton;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<TutorialButton> tutorialButton;
    /// The objects that describe each tutorial in words; only the running one's is active.
    OrderedMap<TutorialType, Ref<SceneObject>> captions;
    Callback<> nextButtonPressedCallback;
};

}  // namespace Inkvale
