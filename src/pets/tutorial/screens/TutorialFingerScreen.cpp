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
    TouchManager::OnMove.Add(this, &TutorialFingerScreen::TouchManager_OnMove);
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

void TutorialFingerScreen::ShowOnlyWhile(std::function<bool()> condition) {
    showsWhile = std::move(condition);
    // A finger that is down already came down before anything showed.
    isTouchOnShownFinger = false;
    LateUpdate();
}

// After every update of the frame, so that the picture drawn next never shows the finger once the condition fails.
void TutorialFingerScreen::LateUpdate() {
    if (showsWhile) ShowFinger(showsWhile());
}

void TutorialFingerScreen::ShowFinger(bool isShown) {
    if (std::exchange(isFingerShown, isShown) == isShown || !fingerAnimator) return;
    fingerAnimator->sceneObject->SetActive(isShown);
    // Hidden, its animator has let go of its state; it comes in again as at the start.
    if (isShown) fingerAnimator->SetTrigger(AnimationKeys::Screen::Show);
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
    isTouchOnShownFinger = isFingerShown;
    if (!shouldCloseOnDown || !IsShown() || !isTouchOnShownFinger) return;
    isEndedInZone = IsInInputCheckZone(TouchManager::Instance()->BeganPosition());
    EndTutorial();
}

void TutorialFingerScreen::TouchManager_OnMove() {
    if (isTouchOnShownFinger) EndTutorial();
}

bool TutorialFingerScreen::IsInInputCheckZone(Vector2 screenPoint) const {
    const Canvas* canvas = inputCheckTransform ? Canvas::Of(*inputCheckTransform) : nullptr;
    return canvas != nullptr && inputCheckTransform->WorldRect().Contains(canvas->ScreenToWorld(screenPoint));
}

}  // namespace Inkvale
