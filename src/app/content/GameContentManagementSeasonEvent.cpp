/*
 * Makes and takes back the cells and level numbers of the season event's track. `TemplateOfRow`
 * turns a reward type into a template both on creation and on return, so that a cell goes back to
 * the pool it came from. `FirstUnder` does the placing for cells and numbers alike.
 */
#include "app/content/GameContentManagement.h"
#include "core/pool/ComponentPool.h"
#include "core/rewards/SeasonEventRewardType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"

namespace Inkvale {

namespace {

CustomTemplateType TemplateOfRow(SeasonEventRewardType row) {
    switch (row) {
        case SeasonEventRewardType::Simple: return CustomTemplateType::RewardSimpleElement;
        case SeasonEventRewardType::Pass: return CustomTemplateType::RewardPassElement;
        case SeasonEventRewardType::Main: return CustomTemplateType::RewardMainElement;
        case SeasonEventRewardType::Bonus: return CustomTemplateType::RewardBonusElement;
        // `None` marks a row without a template; creation then stops before a pool is asked for.
        default: return CustomTemplateType::None;
    }
}

/// A copy from the pool, first among the children of `parent` at its own scale: the track's cells and level numbers
/// are laid out in that order.
template <class Element>
Ref<Element> FirstUnder(Ref<Element> element, Transform* parent) {
    // Lets callers pass on the result of `Pop` untested.
    if (!element) return nullptr;
    element->transform->SetParent(parent, Keep::LocalPose);
    // Each new element goes before the earlier ones: creating 1, 2, 3 under one parent leaves them
    // as 3, 2, 1. Callers must create in reverse of the order they want.
    element->transform->SetAsFirstSibling();
    element->transform->SetLocalScale(1.0f);
    return element;
}

}  // namespace

Ref<UiSeasonEventRewardElement> GameContentManagement::CreateUiSeasonEventRewardElement(SeasonEventRewardType row,
                                                                                        Transform* parent) {
    const CustomTemplateType type = TemplateOfRow(row);
    if (type == CustomTemplateType::None) return nullptr;
    return FirstUnder(templates.Pop<UiSeasonEventRewardElement>(type), parent);
}

void GameContentManagement::DestroyUiSeasonEventRewardElement(UiSeasonEventRewardElement* element) {
    if (element == nullptr) return;
    // The pool is chosen by the element's own `RewardType`, so that must match the row it was
    // created for.
    if (ComponentPool* pool = templates.PoolOf<UiSeasonEventRewardElement>(TemplateOfRow(element->RewardType())))
        pool->Push(element);
}

Ref<UiSeasonEventLevelElement> GameContentManagement::CreateUiSeasonEventLevelElement(Transform* parent) {
    return FirstUnder(templates.Pop<UiSeasonEventLevelElement>(CustomTemplateType::UiSeasonEventLevelElement), parent);
}

void GameContentManagement::DestroyUiSeasonEventLevelElement(UiSeasonEventLevelElement* element) {
    if (element == nullptr) return;
    if (ComponentPool* pool =
            templates.PoolOf<UiSeasonEventLevelElement>(CustomTemplateType::UiSeasonEventLevelElement))
        pool->Push(element);
}

}  // namespace Inkvale
