/*
 * Sets a random cheer trigger on a character's animator. Enabling plays one at once, and after
 * that the builder's preview and unlock events play more when their item id matches the group the
 * character stands in. The index of the last cheer is shared by all characters, so each choice
 * depends on whoever cheered before.
 */
#include "uikit/builder/props/BuilderCharacterAnimations.h"

#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/base/ClassWide.h"
#include "engine/scene/SceneObject.h"
#include "foundation/collections/ArrayExtension.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/IBuilderService.h"

namespace Inkvale::UiKit {

namespace {

struct LatestReaction {
    int index = -1;
};

}  // namespace

int BuilderCharacterAnimations::LatestPositive() {
    return ClassWide<LatestReaction>().index;
}

void BuilderCharacterAnimations::Awake() {
    characterAnimator = sceneObject->GetComponentInChildren<Animator>(Inactive::Include);
}

void BuilderCharacterAnimations::OnEnable() {
    // Comes before the service check, so the character cheers even without a builder service.
    PlayRandomPositive();
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    service->Events().ItemVariantPreviewed.Add(this, &BuilderCharacterAnimations::OnItemVariantPreviewed);
    service->Events().ItemUnlocked.Add(this, &BuilderCharacterAnimations::OnItemUnlocked);
}

void BuilderCharacterAnimations::OnDisable() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    service->Events().ItemVariantPreviewed.Remove(this, &BuilderCharacterAnimations::OnItemVariantPreviewed);
    service->Events().ItemUnlocked.Remove(this, &BuilderCharacterAnimations::OnItemUnlocked);
}

// Lists the indices other than the last one and draws from them: with 1 last, the draw is between
// 0 and 2, and with -1 at the start all three can come. At least two candidates remain each time;
// cutting PositiveReactions down to one entry would leave none to draw from.
void BuilderCharacterAnimations::PlayRandomPositive() {
    int& latest = ClassWide<LatestReaction>().index;
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(PositiveReactions.size()); ++i)
        if (i != latest) candidates.push_back(i);
    latest = ArrayExtension::RandomObject(candidates);
    if (characterAnimator) characterAnimator->SetTrigger(std::string(PositiveReactions[latest]));
}

bool BuilderCharacterAnimations::DoesParentItemGroupMatch(std::string_view itemId) const {
    const Ref<ItemGroup> group = sceneObject->GetComponentInParent<ItemGroup>(Inactive::Include);
    return group && group->ItemId() == itemId;
}

void BuilderCharacterAnimations::OnItemVariantPreviewed(const ItemVariantPreviewInfo& info) {
    if (DoesParentItemGroupMatch(info.itemId)) PlayRandomPositive();
}

void BuilderCharacterAnimations::OnItemUnlocked(const ItemUnlockInfo& info) {
    if (DoesParentItemGroupMatch(info.itemId)) PlayRandomPositive();
}

}  // namespace Inkvale::UiKit
