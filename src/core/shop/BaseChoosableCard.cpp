/*
 * Drives a card's look from two questions that subclasses answer, `IsBought` and `IsActive`.
 * `RefreshView` turns the answers into one state, and `OnChangeCardState` stores it and switches
 * the matching objects on.
 */
#include "core/shop/BaseChoosableCard.h"

#include "core/screen/AnimationKeys.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void ChoosableCardVisualStateData::Fields(FieldVisitor& visit) {
    visit("state", state);
    visit("mainRoot", mainRoot);
    visit("commonRoot", commonRoot);
}

void BaseChoosableCard::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("icons", icons);
    visit("chooseButton", chooseButton);
    visit("visualStatesData", visualStatesData);
    visit("cardAnimator", cardAnimator);
}

void BaseChoosableCard::Initialize() {
    chooseButton->OnClick.AddOnce(this, &BaseChoosableCard::OnChooseCard);
}

void BaseChoosableCard::Deinitialize() {
    chooseButton->OnClick.RemoveAll(this);
}

// Ownership is asked first, so an item that is not owned shows as Unbought even if `IsActive`
// would be true.
void BaseChoosableCard::RefreshView() {
    using enum ChoosableCardState;
    OnChangeCardState(!IsBought() ? Unbought : IsActive() ? Active : Inactive);
}

// A Disabled trigger still pending would compete with Show, so it is cleared first.
void BaseChoosableCard::PlayShowAnimation() {
    cardAnimator->ResetTrigger(AnimationKeys::SkinCard::Disabled);
    cardAnimator->SetTrigger(AnimationKeys::SkinCard::Show);
}

void BaseChoosableCard::PlayDisabledAnimation() {
    cardAnimator->SetTrigger(AnimationKeys::SkinCard::Disabled);
    // A step of zero time lets the animator act on the trigger now instead of at its next regular
    // update.
    cardAnimator->Update(0.0f);
}

// `currentState` is private, so an override has to call this one or `CurrentState` goes stale.
void BaseChoosableCard::OnChangeCardState(ChoosableCardState state) {
    currentState = state;
    for (const ChoosableCardVisualStateData& visual : visualStatesData) {
        visual.mainRoot->SetActive(visual.state == state);
        // Only ever switched on here: rows may share a common root, and a later row that does not
        // match must not hide it again.
        if (visual.state == state) CommonUtility::SetObjectActive(visual.commonRoot, true);
    }
}

void BaseChoosableCard::RefreshIcons() {
    for (Image* icon : icons) {
        icon->sprite = GetIconSprite();
        icon->SetEnabled(icon->sprite != nullptr);
        // Comes after the sprite is assigned, since the native size is taken from it.
        icon->SetNativeSize();
    }
}

}  // namespace Inkvale
