/*
 * Takes the track's cells and level numbers out of template pools and puts them back.
 * TemplateOfRow ties a row to its pool for both directions, so a cell returns where it came from
 * as long as it reports the row it was created for.
 */
#include "events/seasonevent/ui/SeasonEventElements.h"

#include "engine/scene/Transform.h"
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

CustomTemplateType TemplateOfRow(SeasonEventRewardType row) {
    switch (row) {
        case SeasonEventRewardType::Simple: return CustomTemplateType::RewardSimpleElement;
        case SeasonEventRewardType::Pass: return CustomTemplateType::RewardPassElement;
        case SeasonEventRewardType::Main: return CustomTemplateType::RewardMainElement;
        case SeasonEventRewardType::Bonus: return CustomTemplateType::RewardBonusElement;
        // The None returned here makes the create method stop before it touches a pool.
        default: CustomDebug::Log("Not Implemented"); return CustomTemplateType::None;
    }
}

template <class Element>
Ref<Element> FirstUnder(Ref<Element> element, Transform* parent) {
    if (!element) return nullptr;
    element->transform->SetParent(parent, Keep::LocalPose);
    // Each new copy goes in front of its earlier siblings: creating A, B, C leaves the order C, B,
    // A.
    element->transform->SetAsFirstSibling();
    // Overwrites whatever scale the copy had, since a pooled one may have been used before.
    element->transform->SetLocalScale(1.0f);
    return element;
}

}  // namespace

Ref<UiSeasonEventRewardElement> SeasonEventElements::CreateUiSeasonEventRewardElement(SeasonEventRewardType row,
                                                                                      Transform* parent) {
    const CustomTemplateType type = TemplateOfRow(row);
    if (type == CustomTemplateType::None) return nullptr;
    return FirstUnder(templates.Pop<UiSeasonEventRewardElement>(type), parent);
}

void SeasonEventElements::DestroyUiSeasonEventRewardElement(UiSeasonEventRewardElement* element) {
    // The pool is chosen from the cell's own RewardType, so the caller needn't remember the row.
    if (element != nullptr) templates.Push(TemplateOfRow(element->RewardType()), element);
}

Ref<UiSeasonEventLevelElement> SeasonEventElements::CreateUiSeasonEventLevelElement(Transform* parent) {
    return FirstUnder(templates.Pop<UiSeasonEventLevelElement>(CustomTemplateType::UiSeasonEventLevelElement), parent);
}

void SeasonEventElements::DestroyUiSeasonEventLevelElement(UiSeasonEventLevelElement* element) {
    templates.Push(CustomTemplateType::UiSeasonEventLevelElement, element);
}

}  // namespace Inkvale
