/*
 * Folds four flags into one trigger name and hands it to the animator when that name changes.
 * Press, hover and selection notices set their flags through SetFlag, which compares the name
 * before and after. The interactable flag also picks the sprite and can end the selection in the
 * event system. CanBeUsed is the stricter test, since it also takes in the component, its object
 * and the canvas groups.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void Selectable::AnimationTriggers::Fields(FieldVisitor& visit) {
    visit("normal", normal);
    visit("highlighted", highlighted);
    visit("pressed", pressed);
    visit("selected", selected);
    visit("disabled", disabled);
}

void Selectable::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("interactable", interactable);
    visit("transition", transition);
    visit("animationTriggers", animationTriggers);
    visit("image", image);
    visit("disabledSprite", disabledSprite);
}

void Selectable::SetInteractable(bool value) {
    SetFlag(interactable, value);
    ShowSprite();
    EventSystem* system = EventSystem::Current();
    // The flag is already false, so the OnDeselect that this sends leaves the trigger at disabled.
    if (!interactable && system && system->Selected() == sceneObject) system->SetSelected(nullptr);
}

bool Selectable::CanBeUsed() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractableAt(*transform);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (CanBeUsed()) SetFlag(isDown, true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Not tied to CanBeUsed, so a control that is locked during a press still leaves the pressed
    // state.
    SetFlag(isDown, false);
}

void Selectable::Awake() {
    ShowSprite();
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    isDown = isHovered = isSelected = false;
    // If the object is still active, just the component went off, and the animator learns of the
    // cleared flags now. Otherwise OnEnable shows the state on return.
    if (sceneObject->IsActiveInHierarchy()) ShowState();
}

const std::string& Selectable::StateTrigger() const {
    // The order is the priority: a control both pressed and selected shows pressed.
    if (!interactable) return animationTriggers.disabled;
    if (isDown) return animationTriggers.pressed;
    if (isSelected) return animationTriggers.selected;
    return isHovered ? animationTriggers.highlighted : animationTriggers.normal;
}

void Selectable::SetFlag(bool& flag, bool value) {
    const std::string& before = StateTrigger();
    flag = value;
    // Compares the text, not the state: if two states share a trigger name, going from one to the
    // other sets nothing.
    if (StateTrigger() != before) ShowState();
}

void Selectable::ShowState() {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (transition == Transition::None || !animator) return;
    const auto& [normal, highlighted, pressed, selected, disabled] = animationTriggers;
    for (const std::string* trigger : {&normal, &highlighted, &pressed, &selected, &disabled}) {
        animator->ResetTrigger(*trigger);
    }
    animator->SetTrigger(StateTrigger());
}

void Selectable::ShowSprite() {
    if (image && disabledSprite) image->overrideSprite = interactable ? nullptr : disabledSprite;
}

}  // namespace Inkvale
