/*
 * Makes the rows of the league's boards: leader board rows are popped from a pool and can be
 * returned to it, while end board rows are copied under their parent directly.
 */
#include "core/content/ContentManagement.h"
#include "engine/scene/Transform.h"
#include "presentation/pool/PoolManager.h"
#include "ui/menu/league/UiLeagueLeaderBoardElement.h"

namespace Inkvale {

Ref<UiLeagueLeaderBoardElement> ContentManagement::CreateUiLeagueLeaderBoardElement(Transform* parent) {
    const auto row = PopCopy<UiLeagueLeaderBoardElement>(CustomTemplateType::UiLeagueLeaderBoardElement);
    if (!row) return nullptr;
    // The row keeps its local pose under the new parent, and its scale then becomes 1 whatever it
    // was before.
    row->transform->SetParent(parent, Keep::LocalPose);
    row->transform->SetLocalScale(1.0f);
    return row;
}

void ContentManagement::PushUiLeagueLeaderBoardElement(UiLeagueLeaderBoardElement* element) {
    if (element != nullptr) PoolManager::Instance()->Return(element);
}

Ref<UiLeagueLeaderBoardElement> ContentManagement::CreateUiLeagueEndElement(Transform* parent) const {
    return CreateCopy<UiLeagueLeaderBoardElement>(CustomTemplateType::UiLeagueEndBoardElement, parent);
}

}  // namespace Inkvale
