#include "pets/tutorial/screens/TutorialFingerScreen.h"

#include "core/settings/IngameData.h"
#include "core/tutorial/TutorialSettings.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/input/TouchManager.h"

namespace Inkvale {

void TutorialFingerScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("sortingOffset", sortingOffset);
    visit("fingerParent", fingerParent);
    visit("inputCheckTransform", inputCheckTransform);
}

void TutorialFingerScreen::Initialize(TutorialType type, Callback<> callback) {
    completeTutorialCallback = std::move(callback);
    const auto* finger = IngameData::Settings().tutorialSettings->FindFingerTutorialData(type);
    if (finger == nullptr) return HideImmediately();
    fingerAnimator = Instantiate(finger->fingerAnimator, fingerParent);
    fingerAnimator->SetTrigger(AnimationKeys::Screen::Show);
}

void TutorialFingerScreen::Deinitialize() {
    if (fingerAnimator) Destroy(fingerAnimator->sceneObject);
    mainCanvas->sortingOrder -= sortingOffset + std::exchange(savedAdditionalOrderOffset, 0);
    StopFollowingTouches();
    AnimatorScreen::Deinitialize();
}

void TutorialFingerScreen::Show() {
    AnimatorScreen::Show();
    isEndedInZone = false;
    mainCanvas->sortingOrder += sortingOffset;
    TouchManager::OnBegan.Add(this, &TutorialFingerScreen::TouchManager_OnBegan);
    TouchManager::OnMove.Add(this, &TutorialFingerScreen::EndTutorial);
    // A touch on the UI, such as the button that the finger points at, reaches only this one.
    TouchManager::OnBeganTouchAnywhere.Add(this, &TutorialFingerScreen::TouchManager_OnBegan);
}

void TutorialFingerScreen::Hide() {
    if (fingerAnimator) fingerAnimator->SetTrigger(AnimationKeys::Screen::Hide);
    StopFollowingTouches();
    AnimatorScreen::Hide();
}

void TutorialFingerScreen::SetCanvasSortingOrder(int order) {
    savedAdditionalOrderOffset += order - mainCanvas->sortingOrder;
    mainCanvas->sortingOrder = order;
}

void TutorialFingerScreen::RepositionInputCheckZone(Vector2 position) {
    inputCheckTransform->SetAnchoredPosition(position);
}

void TutorialFingerScreen::ResizeInputCheckZone(Vector2 size, Vector2 anchorMin, Vector2 anchorMax) {
    inputCheckTransform->SetAnchors(anchorMin, anchorMax);
    inputCheckTransform->SetSizeDelta(size);
}

void TutorialFingerScreen::StopFollowingTouches() {
    TouchManager::OnBegan.RemoveAll(this);
    TouchManager::OnMove.RemoveAll(this);
    TouchManager::OnBeganTouchAnywhere.RemoveAll(this);
}

void TutorialFingerScreen::EndTutorial() {
    // The level starts only when this screen has finished showing, so hiding sooner would leave it waiting for good.
    if (!IsShown()) return;
    completeTutorialCallback.Take()();
    StopFollowingTouches();
    HideImmediately();
}

void TutorialFingerScreen::TouchManager_OnBegan() {
    if (!shouldCloseOnDown || !IsShown()) return;
    isEndedInZone = IsInInputCheckZone(TouchManager::Instance()->BeganPosition());
    EndTutorial();
}

bool TutorialFingerScreen::IsInInputCheckZone(Vector2 screenPoint) const {
    const Canvas* canvas = inputCheckTransform ? Canvas::Of(*inputCheckTransform) : nullptr;
    return canvas != nullptr && inputCheckTransform->WorldRect().Contains(canvas->ScreenToWorld(screenPoint));
}

}  // namespace Inkvale
