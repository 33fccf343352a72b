/*
 * Makes the rows of the league's leader board: ordinary rows are popped from a pool, while the end
 * element is a new copy each time.
 */
#include "app/content/GameContentManagement.h"
#include "engine/scene/Transform.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"

namespace Inkvale {

Ref<UiLeagueLeaderBoardElement> GameContentManagement::CreateUiLeagueLeaderBoardElement(Transform* parent) {
    const auto row = templates.Pop<UiLeagueLeaderBoardElement>(CustomTemplateType::UiLeagueLeaderBoardElement);
    if (!row) return nullptr;
    row->transform->SetParent(parent, Keep::LocalPose);
    // A pooled row may carry the scale of its last use.
    row->transform->SetLocalScale(1.0f);
    return row;
}

Ref<UiLeagueLeaderBoardElement> GameContentManagement::CreateUiLeagueEndElement(Transform* parent) const {
    return templates.Copy<UiLeagueLeaderBoardElement>(CustomTemplateType::UiLeagueEndBoardElement, parent);
}

}  // namespace Inkvale
