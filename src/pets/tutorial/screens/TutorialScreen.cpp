/*
 * Sets a screen up for one tutorial type: its looping animation, the caption that matches and the
 * delay before the button can be pressed. `Show` clears the callback of the previous run and
 * `Initialize` then stores the new one, so the two must run in that order. A press of the button
 * hands that callback to `Hide`.
 */
#include "pets/tutorial/screens/TutorialScreen.h"

#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/tutorial/TutorialSettings.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/controls/Button.h"
#include "pets/tutorial/screens/TutorialButton.h"

namespace Inkvale {

void TutorialScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("nextButton", nextButton);
    visit("skeletonGraphic", skeletonGraphic);
    visit("tutorialButton", tutorialButton);
    visit("captions", captions);
}

void TutorialScreen::Initialize(TutorialType type, Callback<> callback) {
    const auto* tutorial = IngameData::Settings().tutorialSettings->FindGameData(type);
    if (tutorial == nullptr) return;
    // The data goes in first, as `Initialize` works from it and the animation is then set on the
    // result.
    skeletonGraphic->skeletonData = tutorial->animationDataAsset;
    skeletonGraphic->Initialize(true);
    SkeletonUtility::SafeSetAnimation(skeletonGraphic, tutorial->startAnimation, AnimationIndex, true);
    for (const auto& [captionType, caption] : captions) caption->SetActive(captionType == type);
    tutorialButton->Initialize(tutorial->buttonEnableDelay);
    nextButtonPressedCallback = std::move(callback);
}

void TutorialScreen::Deinitialize() {
    tutorialButton->Deinitialize();
    AnimatorScreen::Deinitialize();
}

void TutorialScreen::InitializeButtons() {
    nextButton->OnClick.Add(this, &TutorialScreen::NextButton_OnClick);
}

void TutorialScreen::DeinitializeButtons() {
    nextButton->OnClick.RemoveAll(this);
}

void TutorialScreen::Show() {
    AnimatorScreen::Show();
    nextButtonPressedCallback = nullptr;
}

}  // namespace Inkvale
